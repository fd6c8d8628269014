/*
 * Writes small silent WAV files, so that audio tests can use clips of a known length.
 */
#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace rumbler::test_support {

// Writes a mono 16-bit PCM WAV of `seconds` of silence at `rate` Hz.
inline void WriteSilentWav(const std::filesystem::path& file, double seconds, uint32_t rate = 8000) {
    std::filesystem::create_directories(file.parent_path());
    // Adding 0.5 rounds to the nearest frame: 0.5 s at 8000 Hz gives 4000 frames, or 8000 data
    // bytes.
    const uint32_t frames = static_cast<uint32_t>(seconds * rate + 0.5);
    const uint32_t dataBytes = frames * 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte chunk header: 36 + 8000 = 8036 for that clip.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    std::vector<char> silence(dataBytes, 0);
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

}  // namespace rumbler::test_support
