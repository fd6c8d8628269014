/*
 * Copies a look and a colour into the Rain components found when it is enabled; a Rain added later
 * keeps its own until the next OnEnable.
 */
#include "platform/effects/rain_look.h"

#include "platform/app/engine.h"
#include "platform/effects/rain.h"
#include "platform/objects/component_registry.h"

namespace rumbler {

void RainLook::OnEnable() {
    for (Rain* rain : Engine::Current().world.FindComponents<Rain>(true)) {
        rain->look = look;
        if (color.a > 0) rain->color = color;
    }
}

void RegisterRainLook() {
    RegisterComponent<RainLook>("RainLook", {Field("look", &RainLook::look), Field("color", &RainLook::color)});
}

}  // namespace rumbler
