/*
 * Carries a collectible from the palette to a hook and keeps the hook pictures, the saved hook
 * contents and the item counts in step. SelectMatter starts a drag, DragMatter reports the release
 * through onDragEnd, and OnDragEnd either hangs the item or has the palette refreshed. The
 * keyboard methods go through the same functions, so both ways have the same effects. The number
 * shown on the palette drops at pick-up, while the stored count changes when the item hangs.
 */
#include "garage/matter/drag_matter_plane.h"

#include "core/audio/audio_manager.h"
#include "core/events/event_system_manager.h"
#include "core/state/game_manager.h"
#include "garage/house/house_plane.h"
#include "garage/house/select_tools.h"
#include "garage/matter/drag_matter.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/ui/rect_transform.h"
#include "shared/ui/canvas_button.h"
#include "tutorial/tutorial_events.h"

namespace rumbler {

namespace {
constexpr int kKeyItem = 0;
}  // namespace

void DragMatterPlane::Init(HousePlane& owner) {
    housePlane = &owner;
    EnsureInit();
}

void DragMatterPlane::EnsureInit() {
    if (isInit) return;
    isInit = true;
    auto& children = transform().children();
    if (children.empty()) return;
    dragMatter = Ref<DragMatter>(children.back()->GetComponent<DragMatter>());
    for (size_t k = 0; k + 1 < children.size(); ++k) {
        GameObject& hook = *children[k];
        // A hook without a RectTransform still gets an entry, because index k in setMatters must
        // stay equal to child index k and to the slot in setMatter.
        setMatters.emplace_back(hook.GetComponent<RectTransform>());
        if (auto* button = hook.GetComponent<CanvasButton>())
            button->onClick = [this, h = Ref<GameObject>(&hook)] {
                if (GameObject* o = h.get()) MatterReturn(*o);
            };
    }
    if (DragMatter* drag = dragMatter.get()) drag->onDragEnd = [this](DragMatter& d, Vec2 pos) { OnDragEnd(d, pos); };
}

void DragMatterPlane::SelectMatter(int selectNumber, SelectTools& tool) {
    EnsureInit();
    DragMatter* drag = dragMatter.get();
    if (!drag) return;
    selectMatter = selectNumber;
    drag->isSelect = true;
    ShowMatter(drag->gameObject(), selectNumber);
    // With 1 left the palette entry is hidden instead of showing 0; with 3 left it shows 2.
    const int shown = tool.GetText();
    if (shown < 2)
        tool.gameObject().SetActive(false);
    else
        tool.SetText(std::to_string(shown - 1));
}

void DragMatterPlane::OnDragEnd(DragMatter& drag, Vec2 pos) {
    EnsureInit();
    bool hung = false;
    for (size_t k = 0; k < setMatters.size() && !hung; ++k) {
        RectTransform* hook = setMatters[k].get();
        // The first hook in reach wins, not the nearest, and the limit is exclusive: an offset of
        // (30, 40) is exactly 50 long and misses.
        if (!hook || (pos - hook->anchoredPosition).Length() >= kHookReach) continue;
        Hang(k);
        hung = true;
    }
    if (!hung && housePlane) {
        housePlane->MatterBack();
        housePlane->ChangeMatterShow();
    }
    ShowMatter(drag.gameObject(), -1);
}

// Hook k takes the dragged item; what hung there goes back to the palette first.
void DragMatterPlane::Hang(size_t k) {
    GameObject& hook = setMatters[k]->gameObject();
    if (selectMatter == kKeyItem) {
        EventSystemManager::Main().Send(tutorial_events::kHungCollectible);
        if (housePlane) housePlane->SetMapButton(true);
    }
    AudioManager::Main().AddPlay("拖拽正确", 0);
    // Emptying the hook has to come before SaveMatter, since MatterReturn writes -1 to the same
    // slot. If hook 2 holds item 3 and item 1 is dropped there, slot 2 goes 3, -1, 1.
    MatterReturn(hook);
    SaveMatter(static_cast<int>(k), selectMatter);
    ShowMatter(hook, selectMatter);
    UsingMatter(selectMatter);
}

void DragMatterPlane::ShowMatter(GameObject& t, int number) {
    HousePlane::OpenChild(t, number);
}

int DragMatterPlane::GetMatterNumber(const GameObject& t) {
    int k = 0;
    for (auto& child : t.transform().children()) {
        if (child->activeSelf()) return k;
        ++k;
    }
    return -1;
}

void DragMatterPlane::SaveMatter(int index, int number) {
    GameManager::Main().setMatter[index] = number;
}

void DragMatterPlane::UsingMatter(int number) {
    GameManager::Main().getMatters().PlayerGetMatter(number, -1);
    if (housePlane) housePlane->ChangeMatterShow();
}

void DragMatterPlane::MatterReturn(GameObject& t) {
    EnsureInit();
    const int n = GetMatterNumber(t);
    if (n < 0) return;
    if (n == kKeyItem && housePlane) housePlane->SetMapButton(false);
    ShowMatter(t, -1);
    GameManager::Main().getMatters().PlayerGetMatter(n, 1);
    if (housePlane) housePlane->ChangeMatterShow();
    SaveMatter(t.transform().GetSiblingIndex(), -1);
}

bool DragMatterPlane::dragging() const {
    const DragMatter* drag = dragMatter.get();
    return drag && drag->isSelect;
}

void DragMatterPlane::CancelDrag() {
    DragMatter* drag = dragMatter.get();
    if (!drag || !drag->isSelect) return;
    drag->isSelect = false;
    // A point this far off is out of reach of the hooks, so the drop takes the same path as a
    // miss.
    OnDragEnd(*drag, {1e9f, 1e9f});
}

void DragMatterPlane::HangOnFreeHook(int number, SelectTools& tool) {
    EnsureInit();
    if (setMatters.empty() || dragging()) return;
    size_t target = 0;
    for (size_t k = 0; k < setMatters.size(); ++k)
        if (RectTransform* hook = setMatters[k].get(); hook && GetMatterNumber(hook->gameObject()) < 0) {
            target = k;
            break;
        }
    RectTransform* hook = setMatters[target].get();
    // Checked before SelectMatter, which would already have lowered the palette number.
    if (!hook) return;
    SelectMatter(number, tool);
    if (DragMatter* drag = dragMatter.get()) {
        drag->isSelect = false;
        OnDragEnd(*drag, hook->anchoredPosition);
    }
}

void DragMatterPlane::TakeOffLast() {
    EnsureInit();
    // The test runs before the decrement, so the unsigned index goes from the last hook down to
    // hook 0 without wrapping inside the loop.
    for (size_t k = setMatters.size(); k-- > 0;)
        if (RectTransform* hook = setMatters[k].get(); hook && GetMatterNumber(hook->gameObject()) >= 0) {
            MatterReturn(hook->gameObject());
            return;
        }
}

void RegisterDragMatterPlane() {
    RegisterComponent<DragMatterPlane>("DragMatterPlane");
}

}  // namespace rumbler
