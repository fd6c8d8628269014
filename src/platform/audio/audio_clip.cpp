/*
 * Ties a clip's mixer samples to its lifetime: they are freed once, early through ReleaseSamples
 * or else by the destructor.
 */
#include "platform/audio/audio_clip.h"

#include "platform/audio/mixer_library.h"

namespace rumbler {

AudioClip::AudioClip(std::string resourcePath, std::filesystem::path file, double lengthSeconds, Mix_Chunk* samples)
    : name_(std::move(resourcePath)), file_(std::move(file)), length_(lengthSeconds), samples_(samples) {}

AudioClip::~AudioClip() {
    ReleaseSamples();
}

void AudioClip::ReleaseSamples() {
    if (samples_) MixerLibrary::Get()->FreeChunk(samples_);  // samples come only from a loaded mixer
    // Nulled so that a second call, such as the destructor's, frees nothing.
    samples_ = nullptr;
}

}  // namespace rumbler
