// soundgen AUDIO_DIR OUT_DIR [NAME...]
// Renders every sound the recipes in AUDIO_DIR make (or only the NAMEs given) into
// OUT_DIR/NAME.wav, prints each one's levels, and fails if one breaks a quality bar.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <set>
#include <string>

#include "catalog.h"
#include "loop_seam.h"
#include "loudness.h"
#include "wav_writer.h"

namespace {

using namespace soundgen;

/// A loop's seam may be at most this many times more abrupt than its typical sample step.
constexpr double kMaxSeamRatio = 5.0;

/// The name padded to `columns` terminal columns (CJK characters take two).
std::string padded(const std::string& name, int columns) {
    int width = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if ((byte & 0xC0) == 0x80) continue;  // continuation byte
        width += byte >= 0xE0 ? 2 : 1;
    }
    return name + std::string(static_cast<std::size_t>(std::max(0, columns - width)), ' ');
}

/// Prints the sound's figures; returns a problem, or "" when it meets every bar.
std::string report(const SoundSource& source, const RenderedSound& sound, double milliseconds) {
    const double peak_db = gain_to_db(peak_level(sound.samples));
    const double rms_db = gain_to_db(rms_level(sound.samples));
    const double seam = sound.loop ? seam_jump_ratio(sound.samples) : 0.0;
    std::printf(
        "%s %6.2f s  %s  loudness %6.1f LUFS (gain %+5.1f dB, limited %4.1f dB)  "
        "peak %6.2f dBFS  RMS %6.2f dBFS%s  %5.0f ms\n",
        padded(source.name, 10).c_str(), double(sound.samples.size()) / kSampleRate, sound.loop ? "loop" : "once",
        integrated_loudness(sound.samples), sound.report.gain_db, std::max(0.0, sound.report.limited_db), peak_db,
        rms_db, sound.loop ? ("  seam " + std::to_string(seam).substr(0, 4)).c_str() : "", milliseconds);
    if (peak_db > kPeakCeilingDb + 0.01) return "peak above the ceiling";
    if (seam > kMaxSeamRatio) return "the loop clicks at its seam";
    return "";
}

int run(const std::filesystem::path& audio_dir, const std::filesystem::path& out_dir,
        const std::set<std::string>& only) {
    std::filesystem::create_directories(out_dir);
    int failures = 0;
    const auto begin = std::chrono::steady_clock::now();
    for (const SoundSource& source : list_sounds(audio_dir)) {
        if (!only.empty() && !only.contains(source.name)) continue;
        const auto start = std::chrono::steady_clock::now();
        const RenderedSound sound = render_sound(source, audio_dir);
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        const std::string problem = report(source, sound, spent.count());
        if (!problem.empty()) {
            std::fprintf(stderr, "soundgen: %s: %s\n", source.file.string().c_str(), problem.c_str());
            ++failures;
        }
        write_file(out_dir / (source.name + ".wav"), encode_wav(sound.samples));
    }
    const std::chrono::duration<double> total = std::chrono::steady_clock::now() - begin;
    std::printf("rendered in %.2f s\n", total.count());
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: soundgen AUDIO_DIR OUT_DIR [NAME...]\n");
        return 2;
    }
    try {
        return run(argv[1], argv[2], std::set<std::string>(argv + 3, argv + argc));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "soundgen: %s\n", error.what());
        return 1;
    }
}
