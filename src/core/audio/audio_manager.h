#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/objects/component.h"

namespace rumbler {

class AudioSource;

// How a sound name is looked up: a spoken line in the language folder, or anything else in "Audio/".
enum class AudioType { Dub = 0, Music = 1 };
// Now: always a new copy. Always: only if that sound is not playing anywhere. Loop: as Always, looping.
enum class AudioMode { Now = 0, Always = 1, Loop = 2 };

// Plays all of the game's sound: one music channel, and a pool of effect channels ("Source"
// children) that grows when every channel is busy. It lives on a persistent object of its own.
class AudioManager : public Component {
  public:
    static AudioManager& Main();

    float bgm = 100;                   // music volume, percent
    float yinxiao = 100;               // effects volume, percent, applied when an effect starts
    std::vector<AudioSource*> audios;  // element 0 is the music channel
    AudioSource* audio = nullptr;
    std::vector<AudioSource*> isPause;
    // One shared completion slot: the first completion to come runs what it holds and empties it.
    std::function<void()> mainAction = [] {};
    bool pause = false;

    void Awake() override;
    void SetBgm(float percent);
    void SetYinxiao(float percent) { yinxiao = percent; }

    void Play(const std::string& clip_path, AudioMode mode = AudioMode::Loop, double time = 0);

    void AddPlay(const std::string& clip_path, double time = 0);
    void AddPlay(const std::string& clip_path, AudioType type, double time);
    void AddPlay(const std::string& clip_path, AudioMode mode, double time);
    void AddPlay(const std::string& clip_path, AudioType type, AudioMode mode, double time);
    void AddPlay(const std::string& clip_path, std::function<void()> action);
    void AddPlay(const std::string& clip_path, AudioType type, std::function<void()> action);
    void AddPlay(const std::string& clip_path, AudioMode mode, std::function<void()> action);
    void AddPlay(const std::string& clip_path, AudioType type, AudioMode mode, std::function<void()> action);
    void AddPlay(const std::string& clip_path, std::function<void()> action, AudioMode mode, double time);

    void Stop();
    void Stop(const std::string& path);
    void StopAll();
    void StopAll(const std::string& clip);
    void PauseAll();
    void PauseAudioPlay();
    void WaitTimeToStop(double time);
    void WaitTimeToStopAll(double time);

    // The resource path a name resolves to ("Audio/中文/加油皮姆").
    static std::string ResolvePath(const std::string& clip_path, AudioType type);

  private:
    void Effect(const std::string& clip_path, AudioType type, AudioMode mode, double time);
    bool AnyPlaying(const std::string& resourcePath) const;
    AudioSource& FreeChannel();
    void StartOrHold(AudioSource& channel);
    void RunMainActionAfter(double seconds);
};

}  // namespace rumbler
