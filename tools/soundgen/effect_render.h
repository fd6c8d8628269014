// Renders an effect recipe to samples (before loudness is set).
#pragma once

#include "audio_buffer.h"
#include "effect_recipe.h"

namespace soundgen {

Samples render_effect(const EffectRecipe& recipe);

}  // namespace soundgen
