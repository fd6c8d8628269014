#include "shared/ui/set_fixed_scale.h"

#include "platform/objects/component_registry.h"
#include "platform/objects/transform.h"

namespace rumbler {

namespace {

// An axis the parent has flattened to 0 keeps its current value instead of becoming infinite.
float Compensate(float start, float parent, float current) {
    return parent != 0 ? start / parent : current;
}
}  // namespace

void SetFixedScale::Start() {
    startScale = transform().localScale();
}

void SetFixedScale::Update() {
    parentScale = transform().parent()->localScale();
    Vec3 current = transform().localScale();
    transform().SetLocalScale({Compensate(startScale.x, parentScale.x, current.x),
                               Compensate(startScale.y, parentScale.y, current.y),
                               Compensate(startScale.z, parentScale.z, current.z)});
}

void RegisterSetFixedScale() {
    RegisterComponent<SetFixedScale>("SetFixedScale");
}

}  // namespace rumbler
