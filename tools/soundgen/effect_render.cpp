#include "effect_render.h"

#include <algorithm>
#include <cmath>

#include "loop_seam.h"
#include "random.h"
#include "voice_render.h"

namespace soundgen {
namespace {

int copy_count(const Voice& voice, const EffectRecipe& recipe) {
  const Repeat& repeat = voice.repeat;
  if (repeat.times > 0) return repeat.times;
  // Fill the loop: every copy that starts before its end.
  return std::max(1, static_cast<int>(std::ceil((recipe.loop.length - voice.at) / repeat.every)));
}

std::vector<VoicePlay> voice_copies(const Voice& voice, std::size_t index, const EffectRecipe& recipe) {
  std::vector<VoicePlay> copies;
  const Repeat& repeat = voice.repeat;
  const std::uint64_t voice_seed = mix_seed(recipe.seed, index);
  const int count = copy_count(voice, recipe);
  for (int k = 0; k < count; ++k) {
    Random random(mix_seed(voice_seed, static_cast<std::uint64_t>(k)));
    VoicePlay play;
    play.start = std::max(0.0, voice.at + k * repeat.every + repeat.jitter * random.signed_unit());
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
      if (play.start >= recipe.loop.length) continue;  // would repeat a copy from the start
      const bool spans = play.start + voice_duration(voice, 0.0) >= span_end;
      if (spans) render_voice(voice, play, spanning, Placement::Clip);
      else render_voice(voice, play, wrapped, Placement::Wrap);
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
