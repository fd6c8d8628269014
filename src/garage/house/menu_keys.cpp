#include "garage/house/menu_keys.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "core/state/game_manager.h"
#include "garage/house/house_plane.h"
#include "garage/house/menu_controller.h"
#include "garage/house/select_plane.h"
#include "garage/house/select_tools.h"
#include "garage/map/level_btn.h"
#include "garage/map/map_plane.h"
#include "garage/matter/drag_matter_plane.h"
#include "platform/app/engine.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/rect_transform.h"
#include "shared/settings/settings_plane.h"
#include "shared/ui/canvas_button.h"
#include "tutorial/dialogue/talk_tip.h"
#include "tutorial/guide/start_teach_house.h"

namespace rumbler {

namespace {
constexpr int kTabs = 3;

// This screen's own arrows: the focus does not move on them as well.
void UseArrows(std::initializer_list<Key> arrows) {
    for (Key k : arrows) Engine::Current().input.ConsumeKeyDown(k);
}

bool Shown(const CanvasButton* button) {
    return button && button->gameObject().activeInHierarchy();
}

// The way on (the map button, the play button) takes the focus once it shows.
void OfferFocus(CanvasButton* button) {
    if (Shown(button)) Engine::Current().System<FocusNavigator>().Offer(&button->gameObject());
}

void Click(CanvasButton* button) {
    if (button) button->onClick();
}

// The node a child plays next: the first open one not yet won, in map order, else the one
// chosen last.
LevelBtn* NodeToPlayNext(const MapPlane& map) {
    LevelBtn* chosen = nullptr;
    const int last = GameManager::Main().playerSetLevel();
    for (const Ref<LevelBtn>& ref : map.levelBtns) {
        LevelBtn* b = ref.get();
        if (!b || !b->level.isOpen) continue;
        if (b->level.setLevel == 0) return b;
        if (b->id == last) chosen = b;
    }
    return chosen;
}

// The open nodes in map order.
std::vector<LevelBtn*> OpenNodes(const MapPlane& map) {
    std::vector<LevelBtn*> open;
    for (const Ref<LevelBtn>& ref : map.levelBtns)
        if (LevelBtn* b = ref.get(); b && b->level.isOpen) open.push_back(b);
    return open;
}
}  // namespace

void MenuKeys::Update() {
    if (StartTeachHouse::HoldsKeys()) return;  // Enter and Space go to the guide's bubbles
    if (SettingsPlane::TakesKeys()) return;
    MenuController* menu = gameObject().GetComponent<MenuController>();
    if (!menu) return;
    MapPlane* map = menu->mapPlane.get();
    if (map && map->gameObject().activeInHierarchy())
        MapKeys(*menu);
    else
        GarageKeys(*menu);
}

void MenuKeys::GarageKeys(MenuController& menu) {
    const Input& in = Engine::Current().input;
    HousePlane* house = menu.housePlane.get();
    SelectPlane* palette = house ? house->selectPlane.get() : nullptr;
    if (!house || !palette) return;
    OfferFocus(house->gotoMap.get());
    if (in.GetKeyDown(Key::Escape)) {
        if (SettingsPlane* settings = SettingsPlane::Find()) settings->Open();
        return;
    }
    if (in.GetKeyDown(Key::Enter) && Shown(house->gotoMap.get())) {
        Click(house->gotoMap.get());
        return;
    }
    // On the paint tab the arrows move the keyboard brush while Space holds it down.
    if (tab_ == SelectPlane::kPaintTab && in.GetKey(Key::Space)) return;
    const int step = in.GetKeyDown(Key::Right) - in.GetKeyDown(Key::Left);
    const int move = in.GetKeyDown(Key::Down) - in.GetKeyDown(Key::Up);
    UseArrows({Key::Left, Key::Right, Key::Up, Key::Down});
    if (step != 0) {
        tab_ = std::clamp(tab_ + step, 0, kTabs - 1);
        item_ = 0;
        palette->SelectTip(tab_);
    }
    if (static_cast<size_t>(tab_) >= palette->selectTools.size()) return;
    std::vector<SelectTools*> shown;
    for (const Ref<SelectTools>& ref : palette->selectTools[static_cast<size_t>(tab_)])
        if (SelectTools* t = ref.get(); t && t->gameObject().activeInHierarchy()) shown.push_back(t);
    if (shown.empty()) return;
    item_ = std::clamp(item_, 0, static_cast<int>(shown.size()) - 1);
    if (tab_ == SelectPlane::kCollectibleTab) HangingKeys(*house, *shown[static_cast<size_t>(item_)]);
    if (move == 0) return;
    item_ = std::clamp(item_ + move, 0, static_cast<int>(shown.size()) - 1);
    Click(shown[static_cast<size_t>(item_)]->button.get());
}

// Space hangs the chosen collectible on the first empty hook; Backspace takes the last one off.
void MenuKeys::HangingKeys(HousePlane& house, SelectTools& chosen) {
    const Input& in = Engine::Current().input;
    DragMatterPlane* hanging = house.dragMatterPlane.get();
    if (!hanging) return;
    if (in.GetKeyDown(Key::Space)) hanging->HangOnFreeHook(chosen.number, chosen);
    if (in.GetKeyDown(Key::Backspace)) hanging->TakeOffLast();
}

void MenuKeys::MapKeys(MenuController& menu) {
    const Input& in = Engine::Current().input;
    MapPlane* map = menu.mapPlane.get();
    RingTheWayOn(*map);
    if (in.GetKeyDown(Key::Escape)) {
        Click(map->gotoHouse.get());
        return;
    }
    if (in.GetKeyDown(Key::Enter) && Shown(map->gotoGame.get())) {
        Click(map->gotoGame.get());
        return;
    }
    const int step = in.GetKeyDown(Key::Right) - in.GetKeyDown(Key::Left);
    UseArrows({Key::Left, Key::Right});
    const std::vector<LevelBtn*> open = OpenNodes(*map);
    if (step == 0 || open.empty()) return;
    const int chosen = GameManager::Main().playerSetLevel();
    auto at = std::find_if(open.begin(), open.end(), [&](LevelBtn* b) { return b->id == chosen; });
    int index = at == open.end()
                    ? (step > 0 ? 0 : static_cast<int>(open.size()) - 1)
                    : std::clamp(static_cast<int>(at - open.begin()) + step, 0, static_cast<int>(open.size()) - 1);
    LevelBtn* next = open[static_cast<size_t>(index)];
    Click(next->btn.get());
    if (auto* rect = next->gameObject().GetComponent<RectTransform>()) map->SetMapPos(-rect->anchoredPosition);
}

// The ring starts on the node to play next, never on a locked one (not while the mentor's
// bubble takes Enter and A); once a node is chosen it moves on to the go button, so Enter twice
// (or A twice) chooses the node and starts it.
void MenuKeys::RingTheWayOn(MapPlane& map) {
    FocusNavigator& focus = Engine::Current().System<FocusNavigator>();
    CanvasButton* go = map.gotoGame.get();
    const bool goShown = Shown(go);
    if (goShown && !goShown_ && focus.ringShown()) focus.Focus(&go->gameObject());
    goShown_ = goShown;
    if (goShown) {
        OfferFocus(go);
    } else if (TalkTip::Showing()) {
        return;
    } else if (LevelBtn* next = NodeToPlayNext(map); next && next->btn) {
        focus.Offer(&next->btn->gameObject());
    }
}

void RegisterMenuKeys() {
    RegisterComponent<MenuKeys>("MenuKeys");
}

}  // namespace rumbler
