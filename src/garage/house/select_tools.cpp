/*
 * Runs one palette item through its locked and selectable states. Init finds the item's parts and
 * gives its button one of two click actions: play a rewarded ad, or select the item. A finished ad
 * leads to UnlockByAd, which records the unlock in the prefs and swaps the click action. Selection
 * goes up to SelectPlane::SelectTools, which calls back OpenSelect or CloseSelect on the items of
 * the group.
 */
#include "garage/house/select_tools.h"

#include <charconv>

#include "core/ads/ad_show_manager.h"
#include "garage/house/select_plane.h"
#include "platform/app/engine.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/storage/prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shared/ui/canvas_button.h"

namespace rumbler {

namespace {
// Children found by path, declared with the registration at the end of the file.
constexpr const char* kToolAdBadge = "needAds";
constexpr const char* kToolLock = "lock";
constexpr const char* kToolSelected = "select";
}  // namespace

namespace {

Prefs* Store() {
    return Engine::Current().prefs.get();
}
}  // namespace

void SelectTools::Init(SelectPlane& owner, int team, int index) {
    selectPlane = &owner;
    mainTeam = team;
    number = index;
    if (isInit) return;
    isInit = true;
    // Must come before the lock check, which switches the badge found here.
    LookUpParts();
    button = Ref<CanvasButton>(gameObject().GetComponent<CanvasButton>());
    CanvasButton* b = button.get();
    if (!b) return;
    // Set for locked items as well, so a press reaches the plane whatever a click would do.
    b->onHandDown = [this] { selectPlane->HandDownTools(mainTeam, number, *this); };
    // Only a stored 1 counts as unlocked. An empty adsName or a missing store leaves the item
    // free.
    const bool locked = !adsName.empty() && Store() && Store()->GetInt(adsName) != 1;
    // With no ad service there is nothing to watch: the item is simply available.
    if (locked && AdShowManager::Service()) {
        if (GameObject* badge = needAds.get()) badge->SetActive(true);
        b->onClick = [this] { WatchVideoUnLock(); };
    } else {
        if (GameObject* badge = needAds.get()) badge->SetActive(false);
        b->onClick = [this] { Select(); };
    }
}

// The parts in a fixed order; the first one missing ends the look-up, and what was found works.
void SelectTools::LookUpParts() {
    // If "lock" is missing, for example, the badge still works, but mainSelect and text stay
    // empty, so OpenSelect and SetText do nothing.
    GameObject& self = gameObject();
    GameObject* found = self.Find(kToolAdBadge);
    if (!found) return;
    needAds = Ref<GameObject>(found);
    if (!(found = self.Find(kToolLock))) return;
    isLock = Ref<GameObject>(found);
    if (!(found = self.Find(kToolSelected))) return;
    mainSelect = Ref<GameObject>(found);
    Text* t = self.ComponentAt<Text>("lock/lockText");
    if (!t) return;
    lockText = Ref<Text>(t);
    if (!(t = self.ComponentAt<Text>("Text"))) return;
    text = Ref<Text>(t);
    Image* show = self.ComponentAt<Image>("show");
    Image* own = self.GetComponent<Image>();
    if (show && own && !own->sprite.empty()) show->sprite = own->sprite;
}

void SelectTools::SetText(const std::string& value) {
    if (Text* t = text.get()) t->text = value;
}

// Reads back the number shown by SetText: "12" gives 12. Text that is empty, does not start with a
// number or is too large for an int gives 0.
int SelectTools::GetText() const {
    const Text* t = text.get();
    if (!t) return 0;
    int value = 0;
    std::from_chars(t->text.data(), t->text.data() + t->text.size(), value);
    return value;
}

// The callback holds a Ref and tests it, because the item may be gone by the time the ad ends.
void SelectTools::WatchVideoUnLock() {
    if (AdShowManager* ads = AdShowManager::instance)
        ads->ShowRewardVideo([me = Ref<SelectTools>(this)] {
            if (SelectTools* tool = me.get()) tool->UnlockByAd();
        });
}

void SelectTools::UnlockByAd() {
    if (GameObject* badge = needAds.get()) badge->SetActive(false);
    if (Prefs* prefs = Store()) {
        prefs->SetInt(adsName, 1);
        // Written out at once, so the unlock does not wait for a later save.
        prefs->Flush();
    }
    // From now on a click selects without an ad; the call below also selects the item right away,
    // so no second click is needed.
    if (CanvasButton* b = button.get()) b->onClick = [this] { Select(); };
    Select();
}

void SelectTools::Select() {
    if (selectPlane) selectPlane->SelectTools(mainTeam, number, *this);
}

void SelectTools::OpenSelect() {
    if (GameObject* o = mainSelect.get()) o->SetActive(true);
}

void SelectTools::CloseSelect() {
    if (GameObject* o = mainSelect.get()) o->SetActive(false);
}

void RegisterSelectTools() {
    RegisterComponent<SelectTools>("SelectTools", {Field("adsName", &SelectTools::adsName)},
                                   {Optional(kToolAdBadge), Optional(kToolLock), Optional(kToolSelected)});
}

}  // namespace rumbler
