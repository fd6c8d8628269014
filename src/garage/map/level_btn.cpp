#include "garage/map/level_btn.h"

#include <string>

#include "core/events/event_system_manager.h"
#include "core/motion/unit_manager.h"
#include "core/state/game_manager.h"
#include "garage/garage_events.h"
#include "garage/map/map_plane.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "shared/ui/canvas_button.h"

namespace rumbler {

namespace {
// Children found by path, declared with the registration at the end of the file.
constexpr const char* kNodeMachine = "Machine";
constexpr const char* kNodeLock = "isLock";
constexpr const char* kNodeDone = "isDone";
constexpr const char* kNodeHead = "Anim";
}  // namespace

namespace {
constexpr double kPopInSeconds = 0.5;

void Show(const Ref<GameObject>& part) {
    if (GameObject* o = part.get()) o->SetActive(true);
}
}  // namespace

void LevelBtn::Init(MapPlane& owner, int nodeId) {
    mapPlane = &owner;
    id = nodeId;
    Init();
}

void LevelBtn::Init() {
    if (isInit) return;
    isInit = true;
    GameObject& self = gameObject();
    machine = Ref<GameObject>(self.Find(kNodeMachine));
    isLock = Ref<GameObject>(self.Find(kNodeLock));
    isDone = Ref<GameObject>(self.Find(kNodeDone));
    getPlayer = Ref<GameObject>(self.Find(kNodeHead));
    setNumber = Ref<Text>(self.ComponentAt<Text>("Text"));
    btn = Ref<CanvasButton>(self.GetComponent<CanvasButton>());

    GameManager& game = GameManager::Main();
    level = game.levels().GetLevel(id);
    EventSystemManager::Main().AddEvent(&self, garage_events::kCloseHeadAnim, [head = getPlayer] {
        if (GameObject* h = head.get()) h->SetActive(false);
    });
    if (game.playerSetLevel() == id) {
        if (auto* rect = self.GetComponent<RectTransform>(); rect && mapPlane)
            mapPlane->SetMapPos(-rect->anchoredPosition);
        OpenHeadAnim();
    }
    if (GameObject* variants = machine.get(); variants && level.machine >= 0) {
        const auto& children = variants->transform().children();
        if (static_cast<size_t>(level.machine) < children.size())
            children[static_cast<size_t>(level.machine)]->SetActive(true);
    }
    if (level.setLevel != 0) Show(isDone);
    if (Text* number = setNumber.get()) number->text = level.setLevel != 0 ? std::to_string(level.setLevel) : "";
    if (level.isOpen && !level.animEnd) {
        PopIn();
        game.SetAnimEnd(id);  // saved before the animation, so it plays once even if the scene goes
    }
    if (!level.isOpen) {
        Show(isLock);
        return;
    }
    if (CanvasButton* button = btn.get()) button->onClick = [this] { Choose(); };
}

void LevelBtn::OpenHeadAnim() {
    Show(getPlayer);
}

// The map is set up while the garage shows, so the node waits, shrunk to nothing, until the map
// is opened: the child sees it pop in.
void LevelBtn::PopIn() {
    UnitManager::Main().Wait([self = Ref<GameObject>(&gameObject())] {
        if (GameObject* o = self.get()) {
            o->transform().SetLocalScale({0, 0, 0});
            GrowWhenShown(self);
        }
    });
}

void LevelBtn::GrowWhenShown(Ref<GameObject> self) {
    GameObject* o = self.get();
    if (!o) return;
    if (o->activeInHierarchy()) {
        tween::Scale(*o, 1.f, kPopInSeconds);
        return;
    }
    UnitManager::Main().Wait([self] { GrowWhenShown(self); });
}

// A finished node replays its own content level; an unfinished one gets the next to hand out.
void LevelBtn::Choose() {
    int content = level.setLevel != 0 ? level.setLevel : GameManager::Main().nextSetLevel();
    if (mapPlane) mapPlane->SetGame(id, content, *this);
}

void RegisterLevelBtn() {
    RegisterComponent<LevelBtn>(
        "LevelBtn", {}, {Optional(kNodeMachine), Required(kNodeLock), Required(kNodeDone), Optional(kNodeHead)});
}

}  // namespace rumbler
