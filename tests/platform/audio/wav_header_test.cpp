#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/audio/wav_file.h"
#include "platform/audio/wav_header.h"

namespace rumbler {
namespace {

namespace fs = std::filesystem;

// The length SDL gives once it has decoded the whole file.
double DecodedSeconds(const fs::path& file) {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &buffer, &bytes)) return -1;
    SDL_FreeWAV(buffer);
    return double(bytes) / (SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels) / spec.freq;
}

// Every sound the game ships is measured from its header to the very value decoding gives, so
// headless runs time their sounds as before.
TEST(WavHeader, ShippedSoundsMeasureAsDecodingThemDoes) {
    int measured = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(RUMBLER_BUILD_ASSETS) / "audio")) {
        if (entry.path().extension() != ".wav") continue;
        const std::optional<double> seconds = PcmWavSeconds(entry.path());
        ASSERT_TRUE(seconds) << entry.path();
        EXPECT_EQ(*seconds, DecodedSeconds(entry.path())) << entry.path();
        ++measured;
    }
    EXPECT_GT(measured, 10);
}

struct Damage {
    const char* name;
    std::function<void(std::string&)> apply;  // edits the bytes of a 0.5 s, 8 kHz, 16-bit file
    std::optional<double> seconds;
};

class WavHeaderFile : public ::testing::TestWithParam<Damage> {};

// Anything but plain, whole PCM is left to the decoder.
TEST_P(WavHeaderFile, MeasuresOnlyPlainWholePcm) {
    const fs::path file = fs::path(::testing::TempDir()) / "wav_header" / (std::string(GetParam().name) + ".wav");
    test_support::WriteSilentWav(file, 0.5);
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    GetParam().apply(bytes);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_EQ(PcmWavSeconds(file), GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(
    Files, WavHeaderFile,
    ::testing::Values(Damage{"Plain", [](std::string&) {}, 0.5},
                      Damage{"ChunkBeforeTheData",
                             [](std::string& b) { b.insert(36, std::string("LIST\x03\0\0\0abc\0", 12)); }, 0.5},
                      Damage{"CutShort", [](std::string& b) { b.resize(b.size() - 100); }, std::nullopt},
                      Damage{"HalfAFrame",
                             [](std::string& b) {
                                 b[40] = static_cast<char>(b[40] + 1);
                                 b += '\0';
                             },
                             std::nullopt},
                      Damage{"Float", [](std::string& b) { b[20] = 3; }, std::nullopt},
                      Damage{"NotRiff", [](std::string& b) { b[0] = 'X'; }, std::nullopt},
                      Damage{"Empty", [](std::string& b) { b.clear(); }, std::nullopt}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace rumbler
