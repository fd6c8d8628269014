#include "level/hud/panel_keys.h"

#include "level/hud/game_canvas_controller.h"
#include "level/hud/hud_lookup.h"
#include "platform/app/engine.h"
#include "platform/objects/game_object.h"
#include "shared/ui/canvas_button.h"

namespace rumbler {

namespace {

bool Shown(const Ref<GameObject>& panel) {
    const GameObject* p = panel.get();
    return p && p->activeInHierarchy();
}

void Press(const Ref<GameObject>& panel, const char* path) {
    if (auto* button = hud::FindControl<CanvasButton>(panel.get(), path)) button->onClick();
}

// The help page's own Escape closes it; the pause menu does not open under it in the same frame.
bool HelpPageOpen(const GameObject& hud) {
    const GameObject* help = hud.world().FindByName("HelpTip");
    return help && help->activeInHierarchy();
}

}  // namespace

void HandlePanelKeys(GameCanvasController& hud) {
    const Input& input = Engine::Current().input;
    const bool back = input.GetKeyDown(Key::Escape);
    const bool enter = input.GetKeyDown(Key::Enter) || input.GetKeyDown(Key::Space);
    if (!back && !enter) return;
    if (Shown(hud.backMenuPlane)) {
        Press(hud.backMenuPlane, "Tip/No");
        return;
    }
    struct Panel {
        const Ref<GameObject>& plane;
        const char* mainButton;
    };
    for (const Panel& panel : {Panel{hud.gameWinPlane, "BackBtn"}, Panel{hud.isLosePlane, "Reset"},
                               Panel{hud.losePlane, "Tip/Yes"}}) {
        if (!Shown(panel.plane)) continue;
        if (enter) Press(panel.plane, panel.mainButton);
        return;
    }
    if (back && !hud.isDead() && !HelpPageOpen(hud.gameObject()))
        if (CanvasButton* pause = hud.backMenuBtn.get()) pause->onClick();
}

}  // namespace rumbler
