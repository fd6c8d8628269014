// 16-bit PCM WAV files, mono, at our sample rate.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "audio_buffer.h"

namespace soundgen {

/// The complete file: header and samples rounded to 16 bits (values beyond full scale are clamped).
std::vector<std::uint8_t> encode_wav(const Samples& samples);

/// Writes `bytes` to `path`, replacing the file; throws std::runtime_error on failure.
void write_file(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace soundgen
