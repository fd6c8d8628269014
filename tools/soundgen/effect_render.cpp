#include "effect_render.h"

#include <algorithm>
#include <cmath>

#include "loop_seam.h"
#include "random.h"
#include "voice_render.h"

namespace soundgen {
namespace {

/// Where a copy starts (s): a loop is a circle, so starts past its end come round to the start.
double place_start(double start, const EffectRecipe& recipe) {
    const double length = recipe.loop.length;
    if (length <= 0.0) return std::max(0.0, start);
    start = std::fmod(start, length);
    return start < 0.0 ? start + length : start;
}

std::vector<VoicePlay> voice_copies(const Voice& voice, std::size_t index, const EffectRecipe& recipe) {
    const Repeat& repeat = voice.repeat;
    // Filling a loop: as many copies as fit about `every` apart, spaced evenly around it.
    const bool fill = repeat.times == 0;
    const int count =
        fill ? std::max(1, static_cast<int>(std::lround(recipe.loop.length / repeat.every))) : repeat.times;
    const double spacing = fill ? recipe.loop.length / count : repeat.every;
    const std::uint64_t voice_seed = mix_seed(recipe.seed, index);
    std::vector<VoicePlay> copies;
    for (int k = 0; k < count; ++k) {
        Random random(mix_seed(voice_seed, static_cast<std::uint64_t>(k)));
        VoicePlay play;
        play.start = place_start(voice.at + k * spacing + repeat.jitter * random.signed_unit(), recipe);
        play.freq_scale = std::exp2(repeat.pitch_jitter * random.signed_unit() / 12.0);
        play.gain = db_to_gain(repeat.gain_jitter * random.signed_unit());
        play.seed = random.next();
        copies.push_back(play);
    }
    return copies;
}

Samples render_once(const EffectRecipe& recipe) {
    std::vector<std::pair<const Voice*, VoicePlay>> plays;
    double end = 0.0;
    for (std::size_t i = 0; i < recipe.voices.size(); ++i)
        for (const VoicePlay& play : voice_copies(recipe.voices[i], i, recipe)) {
            plays.emplace_back(&recipe.voices[i], play);
            end = std::max(end, play.start + voice_duration(recipe.voices[i], 0.0));
        }
    Samples out(static_cast<std::size_t>(to_samples(end) + 1), 0.0f);
    for (const auto& [voice, play] : plays) render_voice(*voice, play, out, Placement::Clip);
    return out;
}

/// Voices that span the whole loop are rendered past its end and cross-faded at the seam; shorter
/// ones (clicks, puffs) wrap their tails around to the start, which joins them exactly.
Samples render_loop(const EffectRecipe& recipe) {
    const long length = to_samples(recipe.loop.length);
    const long crossfade = to_samples(recipe.loop.crossfade);
    Samples spanning(static_cast<std::size_t>(length + crossfade), 0.0f);
    Samples wrapped(static_cast<std::size_t>(length), 0.0f);
    const double span_end = recipe.loop.length + recipe.loop.crossfade;
    for (std::size_t i = 0; i < recipe.voices.size(); ++i) {
        const Voice& voice = recipe.voices[i];
        for (const VoicePlay& play : voice_copies(voice, i, recipe)) {
            const bool spans = play.start + voice_duration(voice, 0.0) >= span_end;
            if (spans)
                render_voice(voice, play, spanning, Placement::Clip);
            else
                render_voice(voice, play, wrapped, Placement::Wrap);
        }
    }
    Samples out = crossfade_loop(spanning, length, crossfade);
    for (long i = 0; i < length; ++i) out[i] += wrapped[i];
    return out;
}

}  // namespace

Samples render_effect(const EffectRecipe& recipe) {
    return recipe.loop.length > 0.0 ? render_loop(recipe) : render_once(recipe);
}

}  // namespace soundgen
