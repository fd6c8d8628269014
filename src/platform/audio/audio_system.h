#pragma once
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/engine_system.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/objects/ref.h"

namespace rumbler {

class MixerDevice;

// The engine's sound: the clip cache, the master volume and the mixer channels of every
// AudioSource. Play state is counted on the engine's clock, not on the sound card, so a source
// finishes after its clip's length of frame time with or without a device. The clock is the
// unscaled frame time: a game time scale of 0 does not stop sound by itself (the game pauses
// its sources explicitly), and the real mixer keeps going too.
class AudioSystem : public EngineSystem {
  public:
    // Opens the device (none when the engine runs headless, unless it asks for the dummy one).
    AudioSystem();
    ~AudioSystem() override;

    // The clip at a resource path ("Audio/开车背景", "Audio/中文/加油皮姆"), loaded once and cached.
    // A missing or unreadable clip is null, logged once per path.
    AudioClipPtr Load(std::string_view resourcePath);
    // Where Load looks, first folder first: the generated sounds, then the authored ones.
    void SetSearchFolders(std::vector<std::filesystem::path> folders);
    const std::vector<std::filesystem::path>& searchFolders() const { return folders_; }
    size_t cachedClipCount() const { return cache_.size(); }

    // 0..1; multiplies every source's volume.
    void SetMasterVolume(float volume);
    float masterVolume() const { return master_; }
    // 0..1; multiplies the volume of every source on the bus, at once also for those playing.
    void SetBusVolume(AudioBus bus, float volume);
    float busVolume(AudioBus bus) const { return buses_[static_cast<size_t>(bus)]; }
    bool hasDevice() const;

    // --- called by AudioSource ---
    void StartChannel(AudioSource& source);
    void PauseChannel(const AudioSource& source);
    void ResumeChannel(const AudioSource& source);
    void HaltChannel(const AudioSource& source);

    void BeginFrame() override;

  private:
    struct Channel {
        std::weak_ptr<AudioSource> owner;
        float appliedVolume = -1;  // last volume sent to the mixer
    };
    std::unique_ptr<MixerDevice> device_;
    std::vector<std::filesystem::path> folders_;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> cache_;
    std::vector<Channel> channels_;                   // index = mixer channel
    std::vector<std::weak_ptr<AudioSource>> active_;  // playing or paused
    float master_ = 1;
    std::array<float, 2> buses_{1, 1};  // by AudioBus

    int ChannelOf(const AudioSource& source) const;
    int AcquireChannel(AudioSource& source);
    void SyncVolume(int channel, const AudioSource& source);
    void Advance(AudioSource& source, double dt);
};

}  // namespace rumbler
