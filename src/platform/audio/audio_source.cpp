/*
 * Keeps each source's play state and passes every change on to the engine's AudioSystem, which
 * drives the mixer channel. The AudioSystem in turn advances the play time and calls Stop when a
 * clip ends.
 */
#include "platform/audio/audio_source.h"

#include "platform/app/engine.h"
#include "platform/audio/audio_system.h"
#include "platform/objects/component_registry.h"

namespace rumbler {

namespace {
// Null without a running engine; Pause, UnPause and Stop then still change their state and only
// skip the mixer.
AudioSystem* FindAudio() {
    return Engine::HasCurrent() ? Engine::Current().FindSystem<AudioSystem>() : nullptr;
}
}  // namespace

void AudioSource::Play() {
    // Comes before the clip check, so playing a null clip still ends the previous play.
    Stop();
    if (!clip) return;
    // Set before StartChannel, which takes the samples from playingClip_.
    playingClip_ = clip;
    state_ = State::Playing;
    Engine::Current().System<AudioSystem>().StartChannel(*this);
}

void AudioSource::Pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    if (auto* audio = FindAudio()) audio->PauseChannel(*this);
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    if (auto* audio = FindAudio()) audio->ResumeChannel(*this);
}

void AudioSource::Stop() {
    // Makes repeated stops harmless, such as OnDisable followed by OnDestroy.
    if (state_ == State::Stopped) return;
    state_ = State::Stopped;
    time_ = 0;
    playingClip_.reset();
    if (auto* audio = FindAudio()) audio->HaltChannel(*this);
}

void AudioSource::Start() {
    if (playOnAwake) Play();
}

// A disabled source falls silent; enabling it again does not resume it.
void AudioSource::OnDisable() {
    Stop();
}
void AudioSource::OnDestroy() {
    Stop();
}

AudioClipPtr LoadClipForField(const std::string& resourcePath) {
    if (!Engine::HasCurrent()) return nullptr;
    return Engine::Current().System<AudioSystem>().Load(resourcePath);
}

void RegisterAudioSource() {
    RegisterComponent<AudioSource>(
        "AudioSource", {Field("clip", &AudioSource::clip), Field("volume", &AudioSource::volume),
                        Field("loop", &AudioSource::loop), Field("playOnAwake", &AudioSource::playOnAwake)});
}

}  // namespace rumbler
