#include "level/hud/panel_keys.h"

#include "level/hud/game_canvas_controller.h"
#include "level/hud/hud_lookup.h"
#include "platform/app/engine.h"
#include "platform/objects/game_object.h"
#include "platform/objects/named_object.h"
#include "platform/ui/focus_navigator.h"
#include "shared/settings/settings_plane.h"
#include "shared/ui/canvas_button.h"

namespace rumbler {

namespace {

bool Shown(const Ref<GameObject>& panel) {
    const GameObject* p = panel.get();
    return p && p->activeInHierarchy();
}

// The help page's own Escape closes it; the pause menu does not open under it in the same frame.
bool HelpPageOpen(const GameObject& hud) {
    static NamedObject helpTip("HelpTip");
    const GameObject* help = helpTip.Find(hud.world());
    return help && help->activeInHierarchy();
}

struct Panel {
    const Ref<GameObject>& plane;
    const char* mainButton;
};

}  // namespace

void HandlePanelKeys(GameCanvasController& hud) {
    const Input& input = Engine::Current().input;
    auto& focus = Engine::Current().System<FocusNavigator>();
    const bool back = input.GetKeyDown(Key::Escape);
    const bool enter = input.GetKeyDown(Key::Enter) || input.GetKeyDown(Key::Space);
    if (SettingsPlane::TakesKeys()) return;
    const Panel panels[] = {{hud.backMenuPlane, "Tip/No"},
                            {hud.gameWinPlane, "BackBtn"},
                            {hud.isLosePlane, "Reset"},
                            {hud.losePlane, "Tip/Yes"}};
    for (const Panel& panel : panels) {
        if (!Shown(panel.plane)) continue;
        // A panel's buttons take the focus, its main button first.
        focus.SetDriving(false);
        auto* main = hud::FindControl<CanvasButton>(panel.plane.get(), panel.mainButton);
        focus.Offer(main ? &main->gameObject() : nullptr);
        if (&panel.plane == &hud.backMenuPlane && back) {
            if (main) main->onClick();
        } else if (enter) {
            // Enter reaches here only without a ring (the ring's press uses it up); Space presses
            // what the ring shows.
            if (GameObject* ringed = focus.focused())
                focus.Press(*ringed);
            else if (main)
                main->onClick();
        }
        return;
    }
    // While driving, the controller belongs to the driver; the help page is a screen of its own.
    const bool help = HelpPageOpen(hud.gameObject());
    focus.SetDriving(!help);
    if (back && !hud.isDead() && !help)
        if (CanvasButton* pause = hud.backMenuBtn.get()) pause->onClick();
    // The controller's Back (select) button opens the help, as the "?" button does.
    if (!help && input.GetPadButtonDown(PadButton::Back))
        if (auto* helpButton = hud::FindControl<CanvasButton>(&hud.gameObject(), "helpBtn")) helpButton->onClick();
}

}  // namespace rumbler
