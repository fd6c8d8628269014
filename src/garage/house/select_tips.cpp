/*
 * Makes one tab clickable and switches its highlight. A click only reports the tab's number to
 * SelectPlane::SelectTip, which then calls OpenSelect or CloseSelect on the tabs, so a tab never
 * lights itself.
 */
#include "garage/house/select_tips.h"

#include "garage/house/select_plane.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "shared/ui/canvas_button.h"

namespace rumbler {

namespace {
// Children found by path, declared with the registration at the end of the file.
constexpr const char* kTipSelected = "select";
}  // namespace

void SelectTips::Init(SelectPlane& owner, int tab) {
    selectPlane = &owner;
    number = tab;
    // Owner and number are set before this check, so a repeated Init can renumber the tab; the
    // click handler reads both at click time.
    if (isInit) return;
    isInit = true;
    mainSelect = Ref<GameObject>(gameObject().Find(kTipSelected));
    button = Ref<CanvasButton>(gameObject().GetComponent<CanvasButton>());
    if (CanvasButton* b = button.get()) b->onClick = [this] { selectPlane->SelectTip(number); };
}

void SelectTips::OpenSelect() {
    if (GameObject* o = mainSelect.get()) o->SetActive(true);
}

void SelectTips::CloseSelect() {
    if (GameObject* o = mainSelect.get()) o->SetActive(false);
}

void RegisterSelectTips() {
    RegisterComponent<SelectTips>("SelectTips", {}, {Optional(kTipSelected)});
}

}  // namespace rumbler
