/*
 * Gives a speaker an audio source of its own and plays one clip at a time on it. Attach has to
 * come first, since Say and Silence do nothing audible without a channel. The saying_ text is set
 * and cleared along with playback.
 */
#include "tutorial/speech/voice.h"

#include "core/audio/audio_manager.h"
#include "core/events/core_events.h"
#include "core/events/event_system_manager.h"
#include "platform/app/engine.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/objects/game_object.h"
#include "tutorial/speech/read_aloud.h"

namespace rumbler {

void Voice::Attach(GameObject& owner, bool followsPause) {
    channel_ = &owner.AddComponent<AudioSource>();
    if (!followsPause) return;
    // The handlers hold the channel reference rather than this Voice, so they do not depend on
    // where the Voice lives or how long.
    Ref<AudioSource> channel = channel_;
    auto& bus = EventSystemManager::Main();
    bus.AddEvent(&owner, core_events::kPause, [channel] {
        if (AudioSource* s = channel.get()) s->Pause();
    });
    bus.AddEvent(&owner, core_events::kResume, [channel] {
        if (AudioSource* s = channel.get()) s->UnPause();
    });
}

void Voice::Say(const std::string& clip) {
    // Comes before the read-aloud check, so a line still playing is stopped even if the setting
    // has been turned off since.
    Silence();
    AudioSource* source = channel_.get();
    if (!source || !read_aloud::IsOn()) return;
    source->clip = Engine::Current().System<AudioSystem>().Load(AudioManager::ResolvePath(clip, AudioType::Dub));
    source->volume = AudioManager::Main().yinxiao / 100;
    source->loop = false;
    source->Play();
    saying_ = clip;
}

void Voice::Silence() {
    if (AudioSource* source = channel_.get()) source->Stop();
    saying_.clear();
}

}  // namespace rumbler
