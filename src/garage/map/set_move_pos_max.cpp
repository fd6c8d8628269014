/*
 * Pulls the scrolled map back inside its limits when the pointer is released, and shows a head
 * marker of its own while no node has been chosen. Start waits for the canvas size before it
 * stores the limit, and Update does nothing until then. MapPlane uses the same Limit when it
 * places the map directly.
 */
#include "garage/map/set_move_pos_max.h"

#include "core/events/event_system_manager.h"
#include "core/motion/unit_manager.h"
#include "core/state/game_manager.h"
#include "garage/garage_events.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace rumbler {

namespace {
// Children found by path, declared with the registration at the end of the file.
constexpr const char* kMapHead = "Anim";
}  // namespace

namespace {
constexpr float kReferenceWidth = 1920;
constexpr float kReferenceLimit = 1800;  // canvas units at the reference width
constexpr double kGlideSeconds = 0.2;
}  // namespace

// Each extra unit of canvas width takes half a unit off the limit: 1920 gives 1800 and 2400 gives
// 1560.
float SetMovePosMax::Limit(float canvasWidth) {
    return kReferenceLimit + (canvasWidth - kReferenceWidth) * -0.5f;
}

void SetMovePosMax::Start() {
    GameObject& self = gameObject();
    mainRect = Ref<RectTransform>(self.GetComponent<RectTransform>());
    headAnim = Ref<GameObject>(self.Find(kMapHead));
    // The root canvas has its size once the first frame is laid out.
    UnitManager::Main().Wait([me = Ref<SetMovePosMax>(this)] {
        SetMovePosMax* m = me.get();
        if (!m) return;
        Canvas* root = Canvas::RootCanvasOf(m->gameObject());
        m->changePos = Limit(root ? root->Size().x : kReferenceWidth);
        m->limitKnown_ = true;
    });
    // Node ids start at 1, so at -1 no LevelBtn shows its head and this one stands in. Both kinds
    // hide on the same event.
    if (GameManager::Main().playerSetLevel() == -1)
        if (GameObject* head = headAnim.get()) head->SetActive(true);
    EventSystemManager::Main().AddEvent(&self, garage_events::kCloseHeadAnim, [head = headAnim] {
        if (GameObject* h = head.get()) h->SetActive(false);
    });
}

void SetMovePosMax::Update() {
    RectTransform* rect = mainRect.get();
    if (!rect || !limitKnown_ || !GameManager::Main().GetClickUp()) return;
    // Dragging may pass the limit freely; only the release counts. With a limit of 1800, a map let
    // go at 1900 glides back to 1800.
    if (rect->anchoredPosition.x > changePos) UnitManager::Main().Domove(*rect, {changePos, 0}, kGlideSeconds);
    if (rect->anchoredPosition.x < -changePos) UnitManager::Main().Domove(*rect, {-changePos, 0}, kGlideSeconds);
}

void RegisterSetMovePosMax() {
    RegisterComponent<SetMovePosMax>("SetMovePosMax", {}, {Optional(kMapHead)});
}

}  // namespace rumbler
