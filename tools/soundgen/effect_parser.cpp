/*
 * Turns the JSON text of an effect into a recipe, checking each value on the way. One reader
 * serves the whole top-level object and remembers which keys were asked for, so the search for
 * unknown fields has to follow the last read. The repeat check comes after both the loop and the
 * voices, because it compares them.
 */
#include "effect_recipe.h"

#include "json_fields.h"
#include "voice_parser.h"

namespace soundgen {
namespace {

/// How far a recipe may move its loudness away from the common level (dB).
constexpr double kMaxLevelOffset = 6.0;

LoopSettings parse_loop(JsonFields& fields) {
    LoopSettings loop;
    if (!fields.has("loop")) return loop;
    JsonFields settings(fields.object("loop"), fields.file(), fields.field("loop"));
    // Without this test an absent length would fall back to 0, which means "plays once", and the
    // loop block would be silently ignored.
    if (!settings.has("length")) settings.fail("length", "missing (seconds)");
    loop.length = settings.number("length", 0.0, 0.05, 60.0);
    loop.crossfade = settings.number("crossfade", loop.crossfade, 0.0, loop.length / 2.0);
    settings.reject_unknown();
    return loop;
}

void check_repeats(const EffectRecipe& recipe, const JsonFields& fields) {
    // A repeat count of 0 takes its number of copies from the loop: 6 s with copies 2 s apart
    // gives 3.
    for (std::size_t i = 0; i < recipe.voices.size(); ++i)
        if (recipe.voices[i].repeat.times == 0 && recipe.loop.length == 0.0)
            fields.fail("voices[" + std::to_string(i) + "].repeat.times", "0 (fill the loop) needs a loop");
}

}  // namespace

EffectRecipe parse_effect(const std::string& text, const std::string& file) {
    const nlohmann::json root = parse_json_text(text, file);
    JsonFields fields(root, file, "");
    EffectRecipe recipe;
    recipe.file = file;
    // The value is dropped, but reading it marks the key as known.
    fields.text("about", "");  // a description for readers of the recipe
    recipe.seed = static_cast<std::uint64_t>(fields.integer("seed", 1, 0, 2147483647));
    recipe.level_db = fields.number("level", 0.0, -kMaxLevelOffset, kMaxLevelOffset);
    recipe.loop = parse_loop(fields);
    const nlohmann::json& voices = fields.array("voices");
    if (voices.empty()) fields.fail("voices", "missing or empty (an effect needs at least one voice)");
    for (std::size_t i = 0; i < voices.size(); ++i)
        recipe.voices.push_back(parse_voice(voices[i], file, "voices[" + std::to_string(i) + "]", VoiceUse::Effect));
    check_repeats(recipe, fields);
    fields.reject_unknown();
    return recipe;
}

}  // namespace soundgen
