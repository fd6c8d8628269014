#include "shared/traction/set_line_pos.h"

#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/render/line_renderer.h"

namespace rumbler {

void SetLinePos::Start() {
    line = Ref<LineRenderer>(gameObject().GetComponent<LineRenderer>());
    // The two points are written as world positions.
    if (line) line->useWorldSpace = true;
}

// After Update, so the line meets the hook where the driver's hand has just moved it.
void SetLinePos::LateUpdate() {
    if (!connect || !line || !target) return;
    line->points = {transform().position().xy(), target->transform().position().xy()};
}

void RegisterSetLinePos() {
    RegisterComponent<SetLinePos>("SetLinePos",
                                  {Field("target", &SetLinePos::target), Field("connect", &SetLinePos::connect)});
}

}  // namespace rumbler
