/*
 * Loads and caches clips, gives each started source a mixer channel and counts its play time on
 * the frame clock. Starts, pauses and stops arrive from AudioSource through the channel methods;
 * BeginFrame then advances the sources in active_, sends changed volumes to the mixer and silences
 * channels whose owner is gone. Both channels_ and active_ hold sources weakly, so neither keeps a
 * destroyed source alive.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "platform/app/engine.h"
#include "platform/assets/asset_paths.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip_locator.h"
#include "platform/audio/mixer_device.h"
#include "platform/log/log.h"

namespace rumbler {

namespace {
// Ten frames of 0.1 s sum to 0.9999999999999999, which must still count as the end of a 1 s clip.
constexpr double kEpsilon = 1e-9;  // seconds; absorbs rounding of summed frame times
}

// Without a current engine both flags are false, so a real device is tried.
AudioSystem::AudioSystem()
    : device_(std::make_unique<MixerDevice>(Engine::HasCurrent() && Engine::Current().options.headless,
                                            Engine::HasCurrent() && Engine::Current().options.dummyAudioDevice)),
      folders_{GeneratedAssetsDir() / "audio", SourceAssetsDir() / "audio"} {}

// This body runs before the members are destroyed, so device_ is still open here.
AudioSystem::~AudioSystem() {
    // Samples belong to the device's format and must go before it closes; clips still shared
    // elsewhere keep their names and lengths.
    for (auto& [path, clip] : cache_)
        if (clip) clip->ReleaseSamples();
}

bool AudioSystem::hasDevice() const {
    return device_->open();
}

void AudioSystem::SetSearchFolders(std::vector<std::filesystem::path> folders) {
    folders_ = std::move(folders);
    // Cached results, misses included, came from the old folders and may differ in the new ones.
    cache_.clear();
}

AudioClipPtr AudioSystem::Load(std::string_view resourcePath) {
    // A cached null is a hit too: a sound that failed once is neither searched for nor logged
    // again.
    if (auto it = cache_.find(resourcePath); it != cache_.end()) return it->second;
    std::shared_ptr<AudioClip> clip;
    std::string path(resourcePath);
    // Each branch runs only if the step before it succeeded: path accepted, file found, file read.
    // Any failure leaves clip null.
    if (!IsSafeClipPath(path)) {
        Log::WarningOnce("audio-refused:" + path, "audio: refused sound path \"" + path + "\"");
    } else if (auto file = LocateClipFile(folders_, path); file.empty()) {
        Log::WarningOnce("audio-missing:" + path, "audio: no sound \"" + path + "\"");
    } else if (MixerDevice::Loaded loaded; !device_->Load(file, loaded)) {
        Log::WarningOnce("audio-unreadable:" + path, "audio: cannot read " + file.string());
    } else {
        clip = std::make_shared<AudioClip>(path, file, loaded.seconds, loaded.samples);
    }
    cache_.emplace(path, clip);
    return clip;
}

void AudioSystem::SetMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.f, 1.f);
}

void AudioSystem::SetBusVolume(AudioBus bus, float volume) {
    buses_[static_cast<size_t>(bus)] = std::clamp(volume, 0.f, 1.f);
}

// Trusts source.channel_ only if it is in range and that slot's owner is this very source. Gives
// -1 for a source that has never played, or whose last shared pointer is already gone.
int AudioSystem::ChannelOf(const AudioSource& source) const {
    int c = source.channel_;
    if (c < 0 || c >= static_cast<int>(channels_.size())) return -1;
    return channels_[c].owner.lock().get() == &source ? c : -1;
}

int AudioSystem::AcquireChannel(AudioSource& source) {
    if (int c = ChannelOf(source); c >= 0) return c;
    // A slot is free only once its owner is destroyed, so a stopped source keeps its channel. With
    // three slots and the second owner gone, c is 1; with none free, c is 3 and the list grows to
    // four.
    auto freeSlot =
        std::find_if(channels_.begin(), channels_.end(), [](const Channel& ch) { return ch.owner.expired(); });
    int c = static_cast<int>(freeSlot - channels_.begin());
    if (freeSlot == channels_.end()) {
        channels_.emplace_back();
        device_->EnsureChannels(static_cast<int>(channels_.size()));
    } else {
        device_->Halt(c);  // a destroyed owner may have left it sounding
    }
    // The -1 equals no clamped volume, so the next SyncVolume is sure to send the new owner's
    // volume.
    channels_[c] = {std::static_pointer_cast<AudioSource>(source.shared_from_this()), -1};
    source.channel_ = c;
    return c;
}

void AudioSystem::SyncVolume(int channel, const AudioSource& source) {
    // Source 0.5, bus 0.5 and master 0.8 give 0.2. The mixer is called only when this product
    // changes.
    float volume = std::clamp(source.volume, 0.f, 1.f) * busVolume(source.bus) * master_;
    if (channels_[channel].appliedVolume == volume) return;
    channels_[channel].appliedVolume = volume;
    device_->SetVolume(channel, volume);
}

void AudioSystem::StartChannel(AudioSource& source) {
    int c = AcquireChannel(source);
    // Set before playing, so the first samples already sound at the right volume.
    SyncVolume(c, source);
    device_->Play(c, source.playingClip_ ? source.playingClip_->samples() : nullptr, source.loop);
    auto self = std::static_pointer_cast<AudioSource>(source.shared_from_this());
    // Stop leaves the source in active_ until the next BeginFrame, so a restart may find it still
    // listed. A second entry would advance its time twice per frame.
    if (std::none_of(active_.begin(), active_.end(), [&](auto& w) { return w.lock() == self; }))
        active_.push_back(self);
}

void AudioSystem::PauseChannel(const AudioSource& source) {
    if (int c = ChannelOf(source); c >= 0) device_->Pause(c);
}

void AudioSystem::ResumeChannel(const AudioSource& source) {
    if (int c = ChannelOf(source); c >= 0) device_->Resume(c);
}

void AudioSystem::HaltChannel(const AudioSource& source) {
    if (int c = ChannelOf(source); c >= 0) device_->Halt(c);
}

void AudioSystem::Advance(AudioSource& source, double dt) {
    int c = ChannelOf(source);
    // Done before the state check, so a paused source also follows volume changes.
    if (c >= 0) SyncVolume(c, source);
    if (source.state_ != AudioSource::State::Playing) return;
    // Without a clip the length is 0 and the play ends on this frame.
    const double length = source.playingClip_ ? source.playingClip_->length() : 0;
    source.time_ += dt;
    if (source.time_ + kEpsilon < length) {
        // `loop` switched on during a single play: the mixer has ended it, so start it over.
        if (source.loop && c >= 0 && hasDevice() && !device_->Sounding(c))
            device_->Play(c, source.playingClip_->samples(), true);
        return;
    }
    // The length check keeps fmod from dividing by zero, which would make the time NaN.
    if (source.loop && length > 0) {
        // A 2 s loop at 2.5 wraps to 0.5. A frame longer than the clip works as well: 5.5 gives
        // 1.5.
        source.time_ = std::fmod(source.time_ + kEpsilon, length);
        return;
    }
    // Calls back into HaltChannel, which leaves active_ alone; BeginFrame removes the entry after
    // its loop.
    source.Stop();
}

void AudioSystem::BeginFrame() {
    const double dt = Engine::Current().time.unscaledDeltaTime;
    // Sources started during this pass join the list and are counted from the next frame.
    const size_t n = active_.size();
    // Goes by index, since a push_back in StartChannel could invalidate iterators.
    for (size_t i = 0; i < n; ++i)
        if (auto source = active_[i].lock()) Advance(*source, dt);
    std::erase_if(active_, [](const std::weak_ptr<AudioSource>& w) {
        auto s = w.lock();
        return !s || s->state_ == AudioSource::State::Stopped;
    });
    // Channels of destroyed sources fall silent.
    for (size_t c = 0; c < channels_.size(); ++c)
        if (channels_[c].owner.expired() && channels_[c].appliedVolume >= 0) {
            // Resetting the volume to -1 marks the slot as silenced, so it is halted once and not
            // on every frame.
            device_->Halt(static_cast<int>(c));
            channels_[c].appliedVolume = -1;
        }
}

}  // namespace rumbler
