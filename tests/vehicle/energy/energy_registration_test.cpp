/*
 * Checks that components can be built from the names and field values a scene file holds, with no
 * scene file loaded.
 */
#include <gtest/gtest.h>

#include "platform/app/engine.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "shared/traction/set_line_pos.h"
#include "vehicle/energy/traction_device.h"

namespace rumbler {
namespace {

TEST(EnergyRegistration, SceneFilesCanBuildEveryEnergyAndHookComponent) {
    // The names are plain strings, so renaming a component class or dropping its registration
    // breaks scenes at run time, not at compile time.
    for (const char* name : {"PowerDevice", "FuelDevice", "PressureDevice", "TractionDevice", "SailDevice",
                             "TractionTools", "Shackle", "SetLinePos"})
        EXPECT_TRUE(ComponentRegistry::Create(name)) << name;
}

TEST(EnergyRegistration, SceneFieldsReachTheirMembers) {
    Engine engine;
    GameObject& hook = GameObject::Create("牵引器");
    FieldContext context;
    // An object field is not set from its text directly: the path goes to this resolver, which
    // hands the object, or null for an unknown path, to the assign callback.
    context.resolveObject = [&](const std::string& path, std::function<void(GameObject*)> assign) {
        assign(path == "牵引器" ? &hook : nullptr);
    };
    auto device = ComponentRegistry::Create("TractionDevice");
    ComponentRegistry::SetField(*device, "back", true, context);
    EXPECT_TRUE(static_cast<TractionDevice&>(*device).back);
    // Guards against a field name bound to the wrong member.
    EXPECT_FALSE(static_cast<TractionDevice&>(*device).front);

    auto line = ComponentRegistry::Create("SetLinePos");
    ComponentRegistry::SetField(*line, "target", "牵引器", context);
    ComponentRegistry::SetField(*line, "connect", true, context);
    EXPECT_EQ(static_cast<SetLinePos&>(*line).target.get(), &hook);
    EXPECT_TRUE(static_cast<SetLinePos&>(*line).connect);
}

}  // namespace
}  // namespace rumbler
