/*
 * Opens SDL audio and the mixer in stages, and wraps the channel calls that the audio system
 * makes. The stages leave flags behind, by which the destructor knows what to undo. While open_ is
 * false the channel calls do nothing and Load only measures a file's length. Channel numbers at or
 * above channels_, the count the mixer reported, are ignored.
 */
#include "platform/audio/mixer_device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/mixer_library.h"
#include "platform/audio/wav_header.h"
#include "platform/log/log.h"

namespace rumbler {

namespace {
constexpr int kFrequency = 44100;  // Hz
constexpr int kOutputChannels = 2;
constexpr int kChunkFrames = 1024;  // frames per device buffer: about 23 ms of latency
}  // namespace

MixerDevice::MixerDevice(bool headless, bool dummy) {
    // Closing a device waits for its mixing thread (some 60 ms): a headless run has no use for one.
    if (headless && !dummy) return;
    // Must precede SDL_InitSubSystem, which picks the driver; the override priority also beats the
    // SDL_AUDIODRIVER environment variable.
    if (dummy) forcedDummy_ = SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::WarningOnce("audio-init", std::string("audio: no audio driver, running silent: ") + SDL_GetError());
        return;
    }
    subsystemStarted_ = true;
    mix_ = MixerLibrary::Get();
    if (!mix_) return;
    // The result is not checked: a missing decoder does not keep the device from opening.
    mix_->Init(MIX_INIT_OGG | MIX_INIT_FLAC | MIX_INIT_MP3);
    if (mix_->OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkFrames) != 0) {
        Log::WarningOnce("audio-open", std::string("audio: cannot open a device, running silent: ") + Mix_GetError());
        return;
    }
    Uint16 format = 0;
    int channels = 0;
    // The device may have opened with another rate or channel count than asked for, and lengths
    // must be worked out from the real ones.
    mix_->QuerySpec(&frequency_, &format, &channels);
    // 16-bit stereo gives 16 / 8 * 2 = 4 bytes.
    bytesPerFrame_ = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    // Zero frees the mixer's default channels; EnsureChannels adds them as sources need them.
    channels_ = mix_->AllocateChannels(0);
    open_ = frequency_ > 0 && bytesPerFrame_ > 0;
}

MixerDevice::~MixerDevice() {
    if (open_) {
        // -1 halts every channel.
        mix_->HaltChannel(-1);
        mix_->CloseAudio();
    }
    if (subsystemStarted_) {
        // Undoes the constructor in reverse: the mixer's decoders go before the SDL subsystem.
        if (mix_) mix_->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (forcedDummy_) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

double MixerDevice::WavSeconds(const std::filesystem::path& file, bool& ok) {
    // Without a device only the length is wanted: a plain PCM file's header gives it.
    if (std::optional<double> seconds = PcmWavSeconds(file)) {
        ok = true;
        return *seconds;
    }
    // Other WAV files are decoded in full just to count their bytes, and the buffer is freed at
    // once.
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    ok = SDL_LoadWAV(file.c_str(), &spec, &buffer, &bytes) != nullptr;
    if (!ok) return 0;
    SDL_FreeWAV(buffer);
    int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    // 176400 bytes in 4-byte frames at 44100 Hz make 1 s; a zero frame size or rate gives 0
    // instead of a division by zero.
    return frameBytes > 0 && spec.freq > 0 ? double(bytes) / frameBytes / spec.freq : 0;
}

bool MixerDevice::Load(const std::filesystem::path& file, Loaded& out) const {
    if (!open_) {
        bool ok = false;
        out.seconds = WavSeconds(file, ok);
        return ok;
    }
    // The final 1 makes the mixer close the stream itself, also when loading fails.
    out.samples = mix_->LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
    if (!out.samples) return false;
    // The samples are already converted, so the device's format applies and not the file's: 352800
    // / 4 / 44100 is 2 s.
    out.seconds = double(out.samples->alen) / bytesPerFrame_ / frequency_;
    return true;
}

void MixerDevice::EnsureChannels(int count) {
    // The count only grows, as lowering it would cut off the channels above.
    if (!open_ || count <= channels_) return;
    channels_ = mix_->AllocateChannels(count);
}

void MixerDevice::Play(int channel, Mix_Chunk* samples, bool loop) {
    // As a loop count, -1 repeats without end and 0 plays once; the last -1 sets no time limit.
    if (open_ && samples && channel < channels_) mix_->PlayChannelTimed(channel, samples, loop ? -1 : 0, -1);
}

void MixerDevice::Pause(int channel) {
    if (open_ && channel < channels_) mix_->Pause(channel);
}

void MixerDevice::Resume(int channel) {
    if (open_ && channel < channels_) mix_->Resume(channel);
}

void MixerDevice::Halt(int channel) {
    if (open_ && channel < channels_) mix_->HaltChannel(channel);
}

void MixerDevice::SetVolume(int channel, float volume) {
    if (!open_ || channel >= channels_) return;
    // The mixer takes whole steps from 0 to 128, so 0.5 becomes 64.
    mix_->Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

bool MixerDevice::Sounding(int channel) const {
    return open_ && channel < channels_ && mix_->Playing(channel) != 0;
}

}  // namespace rumbler
