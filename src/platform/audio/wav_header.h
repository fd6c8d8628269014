#pragma once
#include <filesystem>
#include <optional>

namespace rumbler {

// The length in seconds of a plain PCM WAV file (8, 16 or 32 bits, whole frames, every byte of
// its data present), read from its chunk headers alone; nullopt for any other file, which must
// be decoded to be measured.
std::optional<double> PcmWavSeconds(const std::filesystem::path& file);

}  // namespace rumbler
