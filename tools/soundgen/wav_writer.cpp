/*
 * Builds a mono 16-bit WAV image in memory and writes byte buffers to disk. encode_wav lays down
 * the 44-byte header field by field through the put_ helpers, then the samples; write_file knows
 * nothing of the format.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace soundgen {
namespace {

/// Bytes per sample and channels of the files we write.
constexpr std::uint32_t kBytesPerSample = 2, kChannels = 1;
/// Size of the RIFF header before the samples (bytes).
constexpr std::uint32_t kHeaderBytes = 44;

void put_text(std::vector<std::uint8_t>& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

// Low byte first, as WAV requires on any machine: 0x1234 becomes 34 12. Bits above the lowest 16
// are dropped.
void put_u16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    put_u16(out, value & 0xFFFF);
    put_u16(out, value >> 16);
}

}  // namespace

std::vector<std::uint8_t> encode_wav(const Samples& samples) {
    const auto data_bytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    std::vector<std::uint8_t> out;
    out.reserve(kHeaderBytes + data_bytes);
    put_text(out, "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 100 samples give 36 + 200 = 236.
    put_u32(out, kHeaderBytes - 8 + data_bytes);
    put_text(out, "WAVE");
    put_text(out, "fmt ");
    put_u32(out, 16);  // size of the format block
    put_u16(out, 1);   // PCM
    put_u16(out, kChannels);
    put_u32(out, kSampleRate);
    put_u32(out, kSampleRate * kChannels * kBytesPerSample);
    put_u16(out, kChannels * kBytesPerSample);
    put_u16(out, 8 * kBytesPerSample);
    put_text(out, "data");
    put_u32(out, data_bytes);
    for (float x : samples) {
        // Clamping must precede the cast, or loud samples would wrap round to the opposite sign.
        // 0.5 becomes 16384, and -1.0 becomes -32767.
        const long value = std::lround(std::clamp(double(x), -1.0, 1.0) * 32767.0);
        put_u16(out, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(value))));
    }
    return out;
}

void write_file(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state and the write does nothing, so this check
    // reports that too.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace soundgen
