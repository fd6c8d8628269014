/*
 * Plays music on one fixed channel and effects on a pool of channels that grows when none is free.
 * Names become resource paths through ResolvePath, and a clip's name is later compared with such a
 * path to find the channels holding a sound. Play and Effect both start sound through StartOrHold,
 * which parks it while the game is paused, and PauseAudioPlay releases what was parked. Timed
 * stops and the follow-up action in mainAction run on UnitManager waits. Awake must come before
 * playing, since it creates the music channel.
 */
#include "core/audio/audio_manager.h"

#include <algorithm>

#include "core/motion/unit_manager.h"
#include "core/services/persistent_service.h"
#include "core/state/game_manager.h"
#include "platform/app/engine.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/objects/component_registry.h"

namespace rumbler {

namespace {
bool Holds(const AudioSource& s, const std::string& resourcePath) {
    return s.clip && s.clip->name() == resourcePath;
}
}  // namespace

AudioManager& AudioManager::Main() {
    return PersistentService<AudioManager>("AudioManager");
}

void AudioManager::Awake() {
    gameObject().AddComponent<AudioListener>();
    audio = &gameObject().AddComponent<AudioSource>();
    audio->bus = AudioBus::Music;
    audios = {audio};
}

// 100 gives full volume, 1. The value is kept even before Awake has made the channel, and Play
// applies it again.
void AudioManager::SetBgm(float percent) {
    bgm = percent;
    if (audio) audio->volume = bgm / 100;
}

std::string AudioManager::ResolvePath(const std::string& clip_path, AudioType type) {
    if (type == AudioType::Music) return "Audio/" + clip_path;
    return (GameManager::Main().isChinese() ? "Audio/中文/" : "Audio/英文/") + clip_path;
}

// --- music ---

void AudioManager::Play(const std::string& clip_path, AudioMode mode, double time) {
    std::string path = ResolvePath(clip_path, AudioType::Music);
    AudioClipPtr clip = Engine::Current().System<AudioSystem>().Load(path);
    // Except in Now mode, asking for the clip already playing lets it run on instead of
    // restarting; a clip that failed to load never matches.
    if (mode != AudioMode::Now && audio->isPlaying() && audio->clip == clip && clip) return;
    if (audio->clip != clip) audio->clip = clip;
    audio->loop = mode == AudioMode::Loop;
    audio->volume = bgm / 100;
    StartOrHold(*audio);
    if (time != 0)
        UnitManager::Main().Wait(time, [this, path] {
            // Looked up by path when the time is up, so music switched to another clip meanwhile
            // keeps playing.
            for (AudioSource* s : audios)
                if (Holds(*s, path) && s->isPlaying()) {
                    s->Stop();
                    return;
                }
        });
}

void AudioManager::StartOrHold(AudioSource& channel) {
    if (pause) {
        // Play followed by Pause leaves the channel started but silent, so the later UnPause has
        // something to resume.
        channel.Play();
        channel.Pause();
        isPause.push_back(&channel);
    } else {
        channel.Play();
    }
}

// --- effects ---

void AudioManager::AddPlay(const std::string& c, double time) {
    Effect(c, AudioType::Music, AudioMode::Now, time);
}
void AudioManager::AddPlay(const std::string& c, AudioType type, double time) {
    Effect(c, type, AudioMode::Now, time);
}
void AudioManager::AddPlay(const std::string& c, AudioMode mode, double time) {
    Effect(c, AudioType::Music, mode, time);
}
void AudioManager::AddPlay(const std::string& c, AudioType type, AudioMode mode, double time) {
    Effect(c, type, mode, time);
}
void AudioManager::AddPlay(const std::string& c, std::function<void()> action) {
    AddPlay(c, AudioType::Music, AudioMode::Now, std::move(action));
}
void AudioManager::AddPlay(const std::string& c, AudioType type, std::function<void()> action) {
    AddPlay(c, type, AudioMode::Now, std::move(action));
}
void AudioManager::AddPlay(const std::string& c, AudioMode mode, std::function<void()> action) {
    AddPlay(c, AudioType::Music, mode, std::move(action));
}
void AudioManager::AddPlay(const std::string& c, AudioType type, AudioMode mode, std::function<void()> action) {
    // Stored before Effect, whose wait takes whatever mainAction holds when it fires.
    mainAction = std::move(action);
    Effect(c, type, mode, 0);
}
void AudioManager::AddPlay(const std::string& c, std::function<void()> action, AudioMode mode, double time) {
    mainAction = std::move(action);
    Effect(c, AudioType::Music, mode, time);
}

bool AudioManager::AnyPlaying(const std::string& resourcePath) const {
    return std::any_of(audios.begin(), audios.end(),
                       [&](AudioSource* s) { return Holds(*s, resourcePath) && s->isPlaying(); });
}

// A channel held paused for the end of a game pause counts as busy, so a sound asked for during
// the pause never takes over another paused sound.
AudioSource& AudioManager::FreeChannel() {
    for (AudioSource* s : audios) {
        bool held = std::find(isPause.begin(), isPause.end(), s) != isPause.end();
        if (!s->isPlaying() && !s->loop && !held) return *s;
    }
    GameObject& child = GameObject::Create("Source", &gameObject());
    AudioSource& made = child.AddComponent<AudioSource>();
    // Joining the list lets later calls reuse the channel and lets stops and pauses reach it.
    audios.push_back(&made);
    return made;
}

void AudioManager::Effect(const std::string& clip_path, AudioType type, AudioMode mode, double time) {
    std::string path = ResolvePath(clip_path, type);
    AudioClipPtr clip = Engine::Current().System<AudioSystem>().Load(path);
    if (mode != AudioMode::Now && clip && AnyPlaying(path)) return;
    AudioSource& channel = FreeChannel();
    channel.clip = clip;
    channel.volume = yinxiao / 100;
    channel.loop = mode == AudioMode::Loop;
    StartOrHold(channel);
    if (time != 0) {
        Ref<AudioSource> stopping(&channel);
        UnitManager::Main().Wait(time, [stopping] {
            if (AudioSource* s = stopping.get()) s->Stop();
        });
        RunMainActionAfter(time);
    } else {
        // With no time given, the action waits for one clip length, even for a loop: a 3 s clip
        // runs it after 3 s. A clip that did not load gives a wait of 0.
        RunMainActionAfter(clip ? clip->length() : 0);
    }
}

void AudioManager::RunMainActionAfter(double seconds) {
    UnitManager::Main().Wait(seconds, [this] {
        // Taken out and replaced by an empty action first, so it runs once and may itself store a
        // new one through AddPlay.
        auto action = std::move(mainAction);
        mainAction = [] {};
        if (action) action();
    });
}

// --- stopping and pausing ---

void AudioManager::Stop() {
    audio->Stop();
}

// Stops the first playing match and leaves other channels with the same clip running. The path
// resolves as Music, so sounds from the language folders are not found.
void AudioManager::Stop(const std::string& path) {
    std::string resource = ResolvePath(path, AudioType::Music);
    for (AudioSource* s : audios)
        if (Holds(*s, resource) && s->isPlaying()) {
            s->Stop();
            return;
        }
}

void AudioManager::StopAll() {
    for (AudioSource* s : audios) s->Stop();
}

void AudioManager::StopAll(const std::string& clip) {
    std::string resource = ResolvePath(clip, AudioType::Music);
    // Unlike Stop with a path, this takes every match, playing or not.
    for (AudioSource* s : audios)
        if (Holds(*s, resource)) s->Stop();
}

void AudioManager::PauseAll() {
    // Set so that sounds asked for from here on are parked by StartOrHold. Channels idle at this
    // point are not recorded, so they are not resumed later.
    pause = true;
    for (AudioSource* s : audios)
        if (s->isPlaying()) {
            s->Pause();
            isPause.push_back(s);
        }
}

// Ends the pause: new sounds start normally again and the parked channels resume where they were
// held.
void AudioManager::PauseAudioPlay() {
    pause = false;
    auto held = std::move(isPause);
    isPause.clear();
    for (AudioSource* s : held) s->UnPause();
}

void AudioManager::WaitTimeToStop(double time) {
    UnitManager::Main().Wait(time, [this] { Stop(); });
}

void AudioManager::WaitTimeToStopAll(double time) {
    UnitManager::Main().Wait(time, [this] { StopAll(); });
}

void RegisterAudioManager() {
    RegisterComponent<AudioManager>("AudioManager");
}

}  // namespace rumbler
