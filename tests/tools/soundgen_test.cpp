// The build-time sound generator: every game sound has a recipe, renders deterministically,
// stays under full scale at a common loudness, loops without a click, and reports bad recipes
// by file and line or field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <numbers>
#include <regex>
#include <set>
#include <string>

#include "catalog.h"
#include "effect_recipe.h"
#include "effect_render.h"
#include "instrument.h"
#include "limiter.h"
#include "loop_seam.h"
#include "loudness.h"
#include "mastering.h"
#include "recipe_error.h"
#include "recipe_files.h"
#include "song.h"
#include "song_render.h"
#include "wav_writer.h"

namespace {

using namespace soundgen;

const std::filesystem::path kAudioDir = SOUNDGEN_AUDIO_DIR;

/// Effects the game plays, and whether it loops them.
const std::map<std::string, bool> kGameEffects = {
    {"行驶", true},      {"终点故障", false}, {"修理", true},  {"游戏胜利", false}, {"爆炸", false},
    {"失败", false},     {"胜利弹窗", false}, {"打雷", false}, {"捡东西", false},   {"跳", false},
    {"添加燃料", false}, {"减压", false},     {"开门", false}, {"机关启动", false}, {"牵引桥运作", false},
    {"点击", false},     {"拖拽正确", false}, {"起火", true},  {"维修工具", true},  {"灭火", true}};
const std::set<std::string> kGameMusic = {"地图背景", "开车背景"};

/// A loop's seam may be at most this many times more abrupt than its typical sample step.
constexpr double kMaxSeamRatio = 5.0;
/// Effects' loudness may differ from each other by at most this much (LU).
constexpr double kEffectLoudnessSpread = 8.0;

std::map<std::string, SoundSource> sources_by_name() {
    std::map<std::string, SoundSource> result;
    for (const SoundSource& source : list_sounds(kAudioDir)) result[source.name] = source;
    return result;
}

/// Every effect rendered once for the whole test binary (effects are short: well under a second).
const std::map<std::string, RenderedSound>& rendered_effects() {
    static const auto rendered = [] {
        std::map<std::string, RenderedSound> result;
        for (const auto& [name, source] : sources_by_name())
            if (source.kind == SoundKind::Effect) result[name] = render_sound(source, kAudioDir);
        return result;
    }();
    return rendered;
}

std::string error_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const RecipeError& error) {
        return error.what();
    }
    return "(no error)";
}

TEST(SoundgenCatalog, EveryGameSoundHasARecipe) {
    const auto sources = sources_by_name();
    for (const auto& [name, loops] : kGameEffects) {
        ASSERT_TRUE(sources.contains(name)) << name;
        EXPECT_EQ(sources.at(name).kind, SoundKind::Effect) << name;
    }
    for (const std::string& name : kGameMusic) {
        ASSERT_TRUE(sources.contains(name)) << name;
        EXPECT_EQ(sources.at(name).kind, SoundKind::Music) << name;
    }
}

// The held tools name their looping sound in the content ("audioName"); a name without a recipe
// plays nothing.
TEST(SoundgenCatalog, EverySoundTheContentNamesHasARecipe) {
    const auto sources = sources_by_name();
    const std::regex named(R"re("audioName"\s*:\s*"([^"]+)")re");
    int found = 0;
    for (const char* folder : {"prefabs", "scenes"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(kAudioDir.parent_path() / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            const std::string text{std::istreambuf_iterator<char>(in), {}};
            for (std::sregex_iterator m(text.begin(), text.end(), named), end; m != end; ++m, ++found)
                EXPECT_TRUE(sources.contains((*m)[1].str())) << (*m)[1].str() << " in " << entry.path();
        }
    EXPECT_GT(found, 0);
}

TEST(SoundgenRender, SameRecipeGivesSameBytes) {
    const auto sources = sources_by_name();
    for (const std::string name : {"起火", "游戏胜利", "修理"}) {
        const auto first = encode_wav(render_sound(sources.at(name), kAudioDir).samples);
        const auto second = encode_wav(render_sound(sources.at(name), kAudioDir).samples);
        EXPECT_EQ(first, second) << name;
    }
}

TEST(SoundgenRender, EffectsStayUnderFullScaleAtACommonLoudness) {
    double quietest = INFINITY, loudest = -INFINITY;
    for (const auto& [name, sound] : rendered_effects()) {
        EXPECT_LT(gain_to_db(peak_level(sound.samples)), -1.0) << name;
        const double loudness = integrated_loudness(sound.samples);
        quietest = std::min(quietest, loudness);
        loudest = std::max(loudest, loudness);
    }
    EXPECT_LT(loudest - quietest, kEffectLoudnessSpread);
}

TEST(SoundgenRender, LoopingEffectsJoinWithoutAClick) {
    for (const auto& [name, loops] : kGameEffects) {
        const RenderedSound& sound = rendered_effects().at(name);
        EXPECT_EQ(sound.loop, loops) << name;
        if (loops) {
            EXPECT_LT(seam_jump_ratio(sound.samples), kMaxSeamRatio) << name;
        }
    }
}

TEST(SoundgenRender, CrossfadedLoopOfAHumJoinsSmoothly) {
    // A 220 Hz hum over 1 s is a whole number of periods; over 1.013 s it is not, and a plain
    // cut would click.
    const EffectRecipe recipe = parse_effect(
        R"({"loop": {"length": 1.013, "crossfade": 0.2},
          "voices": [{"wave": "sine", "freq": 220, "attack": 0.01, "sustain": 2, "decay": 0.1}]})",
        "hum.json");
    const Samples loop = render_effect(recipe);
    EXPECT_EQ(loop.size(), static_cast<std::size_t>(to_samples(1.013)));
    EXPECT_LT(seam_jump_ratio(loop), 2.0);
    Samples cut(loop.begin() + 100, loop.end());  // starts mid-period: clicks
    EXPECT_GT(seam_jump_ratio(cut), kMaxSeamRatio);
}

TEST(SoundgenMusic, LoopsLastAMinuteAndJoinWithoutAClick) {
    for (const std::string& name : kGameMusic) {
        const Song song = load_song(kAudioDir / "music" / (name + ".song"));
        EXPECT_TRUE(song.loop) << name;
        EXPECT_GE(song_length(song), 60.0) << name;
        // The seam: the last pattern's tails wrap onto the first pattern; render just those two.
        Song seam = song;
        seam.order = {song.order.front(), song.order.back()};
        const Samples samples = render_song(seam, load_song_instruments(seam, kAudioDir));
        EXPECT_EQ(samples.size(), static_cast<std::size_t>(to_samples(song_length(seam)))) << name;
        EXPECT_LT(seam_jump_ratio(samples), kMaxSeamRatio) << name;
    }
}

TEST(SoundgenMastering, LimiterKeepsPeaksUnderTheCeilingAndTheLoopWhole) {
    // One second of 441 Hz (a whole number of periods) with a burst past full scale 5 ms after the
    // seam: the gain must already dip at the loop's end, or the seam would jump.
    Samples loop(static_cast<std::size_t>(kSampleRate));
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const double t = double(i) / kSampleRate;
        const double from_burst = (t < 0.5 ? t : t - 1.0) - 0.005;  // s, around the loop
        const double level = 0.5 + std::exp(-std::pow(from_burst / 0.003, 2));
        loop[i] = static_cast<float>(level * std::cos(2 * std::numbers::pi * 441 * t));
    }
    const double ceiling = db_to_gain(kPeakCeilingDb);
    const double reduction = limit_peaks(loop, ceiling, /*circular=*/true);
    EXPECT_NEAR(reduction, gain_to_db(1.5 / ceiling), 0.5);  // the burst peaks near 1.5
    EXPECT_LE(peak_level(loop), ceiling);
    EXPECT_LT(seam_jump_ratio(loop), 2.0);
}

TEST(SoundgenRecipe, JsonSyntaxErrorNamesFileAndLine) {
    const std::string message = error_of(
        [] { parse_effect("{\n  \"seed\": 3,\n  \"voices\": [ { \"wave\": \"sine\" ]\n}\n", "effects/bad.json"); });
    EXPECT_NE(message.find("effects/bad.json:3:"), std::string::npos) << message;
}

TEST(SoundgenRecipe, BadFieldIsNamed) {
    const std::string misspelt =
        error_of([] { parse_effect(R"({"voices": [{"wave": "sine"}, {"wave": "sine", "decai": 0.2}]})", "x.json"); });
    EXPECT_NE(misspelt.find("x.json: field voices[1].decai: unknown field"), std::string::npos) << misspelt;
    const std::string out_of_range =
        error_of([] { parse_effect(R"({"voices": [{"wave": "square", "duty": 1.5}]})", "y.json"); });
    EXPECT_NE(out_of_range.find("y.json: field voices[0].duty"), std::string::npos) << out_of_range;
    const std::string bad_wave = error_of([] { parse_effect(R"({"voices": [{"wave": "pling"}]})", "z.json"); });
    EXPECT_NE(bad_wave.find("voices[0].wave"), std::string::npos) << bad_wave;
}

TEST(SoundgenRecipe, SongErrorsNameFileAndLine) {
    const std::string head = "tempo 120\ntrack lead marimba\npattern a\n";
    EXPECT_NE(error_of([&] { parse_song(head + "  lead | C5 H5 |\nsong a\n", "s.song"); }).find("s.song:4:"),
              std::string::npos);
    EXPECT_NE(error_of([&] { parse_song(head + "  lead | - C5 |\nsong a\n", "s.song"); }).find("s.song:4:"),
              std::string::npos);
    EXPECT_NE(error_of([&] { parse_song(head + "  lead | C5 |\nsong a b\n", "s.song"); }).find("s.song:5:"),
              std::string::npos);
    EXPECT_NE(error_of([&] { parse_song("tempo fast\n", "s.song"); }).find("s.song:1:"), std::string::npos);
    const Song unknown_instrument =
        parse_song("tempo 120\ntrack lead kazoo\npattern a\n lead | C5 |\nsong a\n", "s.song");
    EXPECT_NE(error_of([&] { load_song_instruments(unknown_instrument, kAudioDir); }).find("s.song:2:"),
              std::string::npos);
    const Song hit_on_marimba = parse_song(head + "  lead | x |\nsong a\n", "s.song");
    EXPECT_NE(error_of([&] { load_song_instruments(hit_on_marimba, kAudioDir); }).find("s.song:4:"), std::string::npos);
}

TEST(SoundgenSong, StepsSplitEachBarAndHoldsLengthenNotes) {
    const Song song = parse_song(
        "tempo 120\nbeats 4\ntrack lead marimba\ntrack drum kick -3\n"
        "pattern a\n  lead | C4 - E4 G4+C5 | A4 - - - |\n  drum | x . | x! x |\nsong a a^2\n",
        "t.song");
    ASSERT_EQ(song.patterns.size(), 1u);
    const Pattern& pattern = song.patterns[0];
    EXPECT_EQ(pattern.bars, 2);
    ASSERT_EQ(pattern.notes.size(), 4u + 3u);
    EXPECT_DOUBLE_EQ(pattern.notes[0].length, 2.0);  // C4 held for two of four steps
    EXPECT_EQ(pattern.notes[0].keys, std::vector<int>{60});
    EXPECT_EQ(pattern.notes[2].keys, (std::vector<int>{67, 72}));
    EXPECT_DOUBLE_EQ(pattern.notes[3].start, 4.0);
    EXPECT_DOUBLE_EQ(pattern.notes[3].length, 4.0);  // held across the whole second bar
    EXPECT_EQ(song.order.size(), 2u);
    EXPECT_EQ(song.order[1].transpose, 2);
    EXPECT_DOUBLE_EQ(song_length(song), 8.0);  // four bars of four beats at 120 per minute
}

TEST(SoundgenWav, HeaderDescribesSixteenBitMonoAt44100) {
    const auto bytes = encode_wav(Samples{0.0f, 0.5f, -1.0f});
    ASSERT_EQ(bytes.size(), 44u + 6u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(bytes[22], 1);                       // channels
    EXPECT_EQ(bytes[24] | bytes[25] << 8, 44100);  // sample rate
    EXPECT_EQ(bytes[34], 16);                      // bits per sample
    EXPECT_EQ(bytes[46] | bytes[47] << 8, 16384);  // 0.5 → 16384
    EXPECT_EQ(static_cast<std::int16_t>(bytes[48] | bytes[49] << 8), -32767);
}

}  // namespace
