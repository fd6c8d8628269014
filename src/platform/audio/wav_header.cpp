/*
 * Walks the chunks of a WAV file to work out its length without reading the samples. The "fmt "
 * chunk gives the frame size and rate, by which the size of the "data" chunk is divided. Whatever
 * does not fit yields nullopt, and the caller then decodes the file instead.
 */
#include "platform/audio/wav_header.h"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace rumbler {

namespace {

uint32_t U32(const unsigned char* p) {
    // WAV numbers are little-endian: bytes 44 AC 00 00 (hex) are 44100. The cast keeps a high top
    // byte from being shifted into the sign bit of an int.
    return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24;
}
uint16_t U16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

struct PcmFormat {
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t blockAlign = 0;
    uint16_t bits = 0;
};

bool ReadFormat(std::ifstream& in, uint32_t size, PcmFormat& f) {
    unsigned char fmt[16];
    // The size check also keeps the subtraction in the seek below from wrapping around.
    if (size < sizeof fmt || !in.read(reinterpret_cast<char*>(fmt), sizeof fmt)) return false;
    if (U16(fmt) != 1) return false;  // not integer PCM: compressed or float, decoded instead
    f = {U16(fmt + 2), U32(fmt + 4), U16(fmt + 12), U16(fmt + 14)};
    // Skips any extra format bytes plus the pad byte after an odd size: a size of 18 skips 2, and
    // 17 skips 1 + 1.
    in.seekg(size - sizeof fmt + (size & 1), std::ios::cur);
    // Only nonzero values pass, so the later divisions by blockAlign and rate are sound. 16-bit
    // stereo must have a blockAlign of 4.
    return f.channels > 0 && f.rate > 0 && (f.bits == 8 || f.bits == 16 || f.bits == 32) &&
           f.blockAlign == f.bits / 8 * f.channels;
}

}  // namespace

std::optional<double> PcmWavSeconds(const std::filesystem::path& file) {
    std::error_code ec;
    const auto fileSize = std::filesystem::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    unsigned char head[12];
    if (ec || !in.read(reinterpret_cast<char*>(head), sizeof head) || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0)
        return std::nullopt;
    PcmFormat format;
    bool haveFormat = false;
    for (unsigned char chunk[8]; in.read(reinterpret_cast<char*>(chunk), sizeof chunk);) {
        const uint32_t size = U32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (haveFormat || !ReadFormat(in, size, format)) return std::nullopt;
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            const auto start = static_cast<uintmax_t>(in.tellg());
            // Rejects data ahead of its format, a partial last frame and a file cut short. The sum
            // is taken in uintmax_t, so a large size cannot wrap it.
            if (!haveFormat || size % format.blockAlign != 0 || start + size > fileSize) return std::nullopt;
            // 176400 bytes / 4 per frame / 44100 Hz is 1 s.
            return double(size) / format.blockAlign / format.rate;
        } else {
            // Other chunks are skipped with their pad byte, or the next header would be read one
            // byte off.
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return std::nullopt;
}

}  // namespace rumbler
