/*
 * Builds the palette from its scene children and spreads each choice over it. Init walks the tabs
 * and the item groups, gives the SelectTips and SelectTools it finds their numbers, then opens the
 * collectible tab. A click on a tab comes back through SelectTip, a chosen item through
 * SelectTools and a press on an item through HandDownTools, and HousePlane hears of it before a
 * highlight changes here. A tab's number is also the index of its group in selectToolParent and
 * selectTools.
 */
#include "garage/house/select_plane.h"

#include <string>

#include "core/state/game_manager.h"
#include "garage/house/house_plane.h"
#include "garage/house/select_tips.h"
#include "garage/house/select_tools.h"
#include "garage/house/set_shown.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "shared/ui/canvas_button.h"

namespace rumbler {

namespace {
// Children found by path, declared with the registration at the end of the file.
constexpr const char* kSelectTabs = "Tips";
constexpr const char* kSelectTools = "Tools";
}  // namespace

void SelectPlane::Init(HousePlane& owner) {
    housePlane = &owner;
    // The owner is renewed on every call, but the lists are filled once; a second walk would
    // append each tab and item again.
    if (isInit) return;
    isInit = true;
    GameObject& self = gameObject();
    if (GameObject* tips = self.Find(kSelectTabs)) {
        int k = 0;
        for (auto& child : tips->transform().children()) {
            if (auto* tip = child->GetComponent<SelectTips>()) {
                tip->Init(*this, k);
                selectTips.emplace_back(tip);
            }
            ++k;
        }
    }
    if (GameObject* tools = self.Find(kSelectTools)) {
        int g = 0;
        for (auto& group : tools->transform().children()) {
            selectToolParent.emplace_back(group.get());
            // A group without Viewport/Content keeps its empty list, so the groups after it still
            // sit at their own index g. The reference holds only until the next emplace_back,
            // which may move the lists.
            auto& items = selectTools.emplace_back();
            if (GameObject* content = group->Find("Viewport/Content")) {
                int n = 0;
                for (auto& child : content->transform().children()) {
                    if (auto* tool = child->GetComponent<rumbler::SelectTools>()) {
                        tool->Init(*this, g, n);
                        items.emplace_back(tool);
                    }
                    ++n;
                }
            }
            ++g;
        }
    }
    revocation = Ref<CanvasButton>(self.ComponentAt<CanvasButton>("Revocation"));
    clearAll = Ref<CanvasButton>(self.ComponentAt<CanvasButton>("ClearAll"));
    saveGraffiti = Ref<CanvasButton>(self.ComponentAt<CanvasButton>("SaveGraffiti"));
    // The handlers keep this pointer itself, so the owner must live as long as the buttons can be
    // clicked.
    HousePlane* house = housePlane;
    if (CanvasButton* b = revocation.get()) b->onClick = [house] { house->Revocation(); };
    if (CanvasButton* b = clearAll.get()) b->onClick = [house] { house->ClearAll(); };
    if (CanvasButton* b = saveGraffiti.get()) b->onClick = [house] { house->SaveGraffiti(); };
    // Comes after both walks because SelectTip works on the filled lists. MenuKeys starts its own
    // tab_ at 1 too, so the two starting tabs must change together.
    SelectTip(kCollectibleTab);
    // Every visit starts on the first vehicle variant.
    if (selectTools.size() > kVariantTab && !selectTools[kVariantTab].empty())
        if (rumbler::SelectTools* first = selectTools[kVariantTab].front().get()) SelectTools(kVariantTab, 0, *first);
}

void SelectPlane::SelectTip(int number) {
    if (housePlane) housePlane->ChangeTips(number);
    for (const Ref<CanvasButton>& b : {revocation, clearAll, saveGraffiti})
        if (CanvasButton* button = b.get()) button->gameObject().SetActive(number == kPaintTab);
    // SelectTip(1) lights tab 1 and shows group 1 while the others go dark and hidden; a number
    // that fits no tab closes them all.
    for (size_t k = 0; k < selectTips.size(); ++k) {
        const bool chosen = static_cast<int>(k) == number;
        if (SelectTips* tip = selectTips[k].get()) chosen ? tip->OpenSelect() : tip->CloseSelect();
        if (k < selectToolParent.size()) SetShown(selectToolParent[k].get(), chosen);
    }
}

// Moves the highlight within one group only, so each tab keeps its own chosen item while another
// tab is open. HousePlane is told even when no group has this number.
void SelectPlane::SelectTools(int team, int number, rumbler::SelectTools& tool) {
    if (housePlane) housePlane->ChangeTools(team, number, tool);
    if (team < 0 || static_cast<size_t>(team) >= selectTools.size()) return;
    const auto& group = selectTools[static_cast<size_t>(team)];
    for (size_t n = 0; n < group.size(); ++n)
        if (rumbler::SelectTools* item = group[n].get())
            static_cast<int>(n) == number ? item->OpenSelect() : item->CloseSelect();
}

void SelectPlane::HandDownTools(int team, int number, rumbler::SelectTools& tool) {
    if (housePlane) housePlane->HandDownTools(team, number, tool);
}

void SelectPlane::SetMatterUsing() {
    if (selectTools.size() <= kCollectibleTab) return;
    GetMatters& owned = GameManager::Main().getMatters();
    const auto& group = selectTools[kCollectibleTab];
    // An item's place in the group is the number its count is looked up by, so reordering the
    // scene children changes what each one shows. With a count of 0 the item is hidden, and its
    // text still becomes "0".
    for (size_t n = 0; n < group.size(); ++n) {
        rumbler::SelectTools* item = group[n].get();
        if (!item) continue;
        const int count = owned.GetMatterNumber(static_cast<int>(n));
        item->gameObject().SetActive(count > 0);
        item->SetText(std::to_string(count));
    }
}

void RegisterSelectPlane() {
    RegisterComponent<SelectPlane>("SelectPlane", {}, {Optional(kSelectTabs), Optional(kSelectTools)});
}

}  // namespace rumbler
