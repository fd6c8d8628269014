/*
 * Sets up the map's node buttons and its two way-out buttons, and keeps the scroll position in
 * range. Init hands each LevelBtn its node id; a click on an open node returns through SetGame,
 * which passes the choice to MenuController and brings up the go button. The go button then asks
 * MenuController to start the game.
 */
#include "garage/map/map_plane.h"

#include <algorithm>

#include "garage/house/menu_controller.h"
#include "garage/map/level_btn.h"
#include "garage/map/set_move_pos_max.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "shared/ui/canvas_button.h"

namespace rumbler {

namespace {
// Children found by path, declared with the registration at the end of the file.
constexpr const char* kMapNodes = "Scroll View/Viewport/Map/LevelBtns";
}  // namespace

namespace {
constexpr float kGoPulseScale = 1.2f;
constexpr double kGoPulseSeconds = 1;
}  // namespace

void MapPlane::Init(MenuController& owner) {
    menuController = &owner;
    if (isInit) return;
    isInit = true;
    GameObject& self = gameObject();
    // Must be set before the nodes are initialised: the node chosen last calls SetMapPos from its
    // own Init, which does nothing without the map.
    map = Ref<RectTransform>(self.ComponentAt<RectTransform>("Scroll View/Viewport/Map"));
    if (GameObject* buttons = self.Find(kMapNodes)) {
        int k = 0;
        for (auto& child : buttons->transform().children()) {
            // Counted before the component check, so ids start at 1 and a child without LevelBtn
            // still uses up its number.
            ++k;
            LevelBtn* button = child->GetComponent<LevelBtn>();
            if (!button) continue;
            button->Init(*this, k);
            levelBtns.emplace_back(button);
        }
    }
    gotoHouse = Ref<CanvasButton>(self.ComponentAt<CanvasButton>("GoToHouse"));
    gotoGame = Ref<CanvasButton>(self.ComponentAt<CanvasButton>("GoToGame"));
    MenuController* menu = menuController;
    if (CanvasButton* b = gotoHouse.get()) b->onClick = [menu] { menu->GoToHouse(); };
    if (CanvasButton* b = gotoGame.get()) {
        b->onClick = [menu] { menu->GotoGame(); };
        // The button swings between its own size and 1.2, one second each way.
        tween::Scale(b->gameObject(), kGoPulseScale, kGoPulseSeconds)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Yoyo);
    }
}

void MapPlane::SetGame(int id, int setNumber, LevelBtn& levelBtn) {
    if (menuController) menuController->SetGame(id, setNumber, levelBtn);
    if (CanvasButton* b = gotoGame.get()) b->gameObject().SetActive(true);
}

// The limit keeps a node near either end from scrolling the picture off the screen.
void MapPlane::SetMapPos(Vec2 pos) {
    // A node at x 500 asks for -500, which brings it to the middle. At width 1920 the limit is
    // 1800, so a request for 2500 ends at 1800; y is always set to 0.
    RectTransform* content = map.get();
    if (!content) return;
    float limit = SetMovePosMax::Limit(Canvas::RootCanvasOf(gameObject()) ? Canvas::RootCanvasOf(gameObject())->Size().x
                                                                          : 1920.f);
    content->anchoredPosition = {std::clamp(pos.x, -limit, limit), 0};
}

void RegisterMapPlane() {
    RegisterComponent<MapPlane>("MapPlane", {}, {Required(kMapNodes)});
}

}  // namespace rumbler
