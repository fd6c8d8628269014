/*
 * Checks that the canvas controls can be created from their names alone and that a boolean field
 * set by name reaches the real member.
 */
#include <gtest/gtest.h>

#include "platform/objects/component_registry.h"
#include "shared/ui/canvas_button.h"
#include "shared/ui/main_drag.h"

namespace rumbler {
namespace {

TEST(CanvasControlsRegistration, SceneFilesCanBuildEveryControlAndSetItsFields) {
    // EXPECT lets the loop go on after a failure, so one run reports every missing name.
    for (const char* name :
         {"CanvasButton", "MainButton", "MainDrag", "ScreenAudoChange", "ChangeCnOrEn", "SetFixedScale", "TouchTablet"})
        EXPECT_TRUE(ComponentRegistry::Create(name)) << name;

    FieldContext context;
    auto button = ComponentRegistry::Create("CanvasButton");
    ComponentRegistry::SetField(*button, "closeScaleChange", true, context);
    // The cast is unchecked and relies on the registry having built the type that belongs to the
    // name.
    EXPECT_TRUE(static_cast<CanvasButton&>(*button).closeScaleChange);
    auto drag = ComponentRegistry::Create("MainDrag");
    ComponentRegistry::SetField(*drag, "closeDrag", true, context);
    EXPECT_TRUE(static_cast<MainDrag&>(*drag).closeDrag);
}

}  // namespace
}  // namespace rumbler
