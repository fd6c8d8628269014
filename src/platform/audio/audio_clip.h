#pragma once
#include <filesystem>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace rumbler {

// A loaded sound: its resource path, the file it came from, its length and (with an audio
// device) its samples in the device's format. Made by AudioSystem::Load and shared by the
// sources that play it.
class AudioClip {
  public:
    AudioClip(std::string resourcePath, std::filesystem::path file, double lengthSeconds, Mix_Chunk* samples);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // "Audio/开车背景", as it was asked for.
    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }
    double length() const { return length_; }  // seconds
    // Null without an audio device: such a clip still times its plays but sounds nothing.
    Mix_Chunk* samples() const { return samples_; }
    // Frees the samples before the device closes; the clip keeps its name and length.
    void ReleaseSamples();

  private:
    std::string name_;
    std::filesystem::path file_;
    double length_ = 0;
    Mix_Chunk* samples_ = nullptr;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace rumbler
