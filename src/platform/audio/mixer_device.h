#pragma once
#include <filesystem>

struct Mix_Chunk;

namespace rumbler {

struct MixerLibrary;

// The SDL2_mixer device and its channels. When the device cannot be opened every call is a
// no-op, so sound logic runs the same with or without a sound card.
class MixerDevice {
  public:
    // No device opens headless: sounds are timed by frames alone. `dummy` opens SDL's dummy
    // driver instead, where samples are mixed and thrown away.
    MixerDevice(bool headless, bool dummy);
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    bool open() const { return open_; }

    // Decoded samples in the device's format, and their length in seconds. Without a device
    // only WAV files can be measured (samples stay null). False when the file cannot be read.
    struct Loaded {
        Mix_Chunk* samples = nullptr;
        double seconds = 0;
    };
    bool Load(const std::filesystem::path& file, Loaded& out) const;

    void EnsureChannels(int count);
    void Play(int channel, Mix_Chunk* samples, bool loop);
    void Pause(int channel);
    void Resume(int channel);
    void Halt(int channel);
    // `volume` 0..1.
    void SetVolume(int channel, float volume);
    bool Sounding(int channel) const;

  private:
    const MixerLibrary* mix_ = nullptr;  // set once the audio subsystem started
    bool open_ = false;
    bool subsystemStarted_ = false;
    bool forcedDummy_ = false;
    int channels_ = 0;
    int frequency_ = 0, bytesPerFrame_ = 0;  // device format: Hz, bytes per sample × channels

    static double WavSeconds(const std::filesystem::path& file, bool& ok);
};

}  // namespace rumbler
