#include "platform/audio/audio_clip.h"

#include <SDL_mixer.h>

namespace rumbler {

AudioClip::AudioClip(std::string resourcePath, std::filesystem::path file, double lengthSeconds, Mix_Chunk* samples)
    : name_(std::move(resourcePath)), file_(std::move(file)), length_(lengthSeconds), samples_(samples) {}

AudioClip::~AudioClip() {
    ReleaseSamples();
}

void AudioClip::ReleaseSamples() {
    if (samples_) Mix_FreeChunk(samples_);
    samples_ = nullptr;
}

}  // namespace rumbler
