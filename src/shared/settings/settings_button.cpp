/*
 * On start, hooks the click of the CanvasButton on the same object to the settings overlay, which
 * is looked up at each click; in a scene without one the click opens nothing.
 */
#include "shared/settings/settings_button.h"

#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "shared/settings/settings_plane.h"
#include "shared/ui/canvas_button.h"

namespace rumbler {

void SettingsButton::Start() {
    if (auto* button = gameObject().GetComponent<CanvasButton>())
        button->onClick = [] {
            if (SettingsPlane* plane = SettingsPlane::Find()) plane->Open();
        };
}

void RegisterSettingsButton() {
    RegisterComponent<SettingsButton>("SettingsButton");
}

}  // namespace rumbler
