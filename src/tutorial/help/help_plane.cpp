/*
 * Runs the help overlay from a table of pages and a table of home buttons, both filled in Start
 * from the names of scene children. Button taps and bus events meet in OpenPlane, which pauses the
 * game, shows one page and has it read aloud; ClosePlane undoes this. The name of a home button
 * must equal the name of its page, because it is used as the page key.
 */
#include "tutorial/help/help_plane.h"

#include "core/events/core_events.h"
#include "core/events/event_system_manager.h"
#include "level/level_events.h"
#include "platform/app/engine.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "shared/ui/canvas_button.h"
#include "tutorial/once_flag.h"
#include "tutorial/speech/read_aloud.h"
#include "tutorial/tutorial_events.h"

namespace rumbler {

namespace {
// Children found by path, declared with the registration at the end of the file.
constexpr const char* kHelpOverlay = "HelpTip";
constexpr const char* kHelpHome = "HelpTip/Tip/首页";
constexpr const char* kHelpPages = "HelpTip/Tip";
}  // namespace

namespace {}

void HelpPlane::Start() {
    GameObject& self = gameObject();
    openTip = self.Find(kHelpOverlay);
    if (auto* close = self.ComponentAt<CanvasButton>("HelpTip/close")) close->onClick = [this] { ClosePlane(); };
    if (GameObject* home = self.Find(kHelpHome)) FindHomeButtons(*home);
    if (GameObject* pages = self.Find(kHelpPages)) FindPages(*pages);
    voice_.Attach(self, false);
    RegisterEvents();
}

void HelpPlane::FindHomeButtons(GameObject& home) {
    for (const auto& child : home.transform().children())
        if (auto* button = child->GetComponent<CanvasButton>()) {
            button->onClick = [this, button] { SelectBtn(*button); };
            // The tables are keyed by object name, and buttons that share a name are all kept, so
            // CloseScaleChange reaches each of them.
            btns[child->name].push_back(button);
        }
}

void HelpPlane::FindPages(GameObject& pages) {
    for (const auto& child : pages.transform().children()) {
        // A second page of the same name replaces the first in the table, and the first is then no
        // longer shown or hidden by OpenPlane.
        if (helpPlanes.count(child->name)) Log::Error("HelpPlane: two pages named \"" + child->name + "\"");
        helpPlanes[child->name] = child.get();
        if (auto* home = child->ComponentAt<CanvasButton>("home")) home->onClick = [this] { OpenPlane(kHomePage); };
    }
}

void HelpPlane::RegisterEvents() {
    using namespace tutorial_events;
    auto& bus = EventSystemManager::Main();
    GameObject* self = &gameObject();
    bus.AddEvent(self, level_events::kOpenHelpHome, [this] { OpenPlane(kHomePage); });
    // Each handler captures its own copy of the key, because the loop variable is gone by the time
    // an event arrives.
    for (std::string page : kDevicePages) {
        bus.AddEvent(self, kOpenPrefix + page + kHelpSuffix, [this, page] { OpenPlane(page); });
        bus.AddEvent(self, kOpenPrefix + page + kTutorialSuffix, [this, page] { OpenTeachPlane(page); });
    }
}

// Escape closes the overlay, for players on a keyboard.
void HelpPlane::Update() {
    GameObject* overlay = openTip.get();
    // Without the check on the overlay, Escape during normal play would send a resume event that
    // no pause came before.
    if (overlay && overlay->activeSelf() && Engine::Current().input.GetKeyDown(Key::Escape)) ClosePlane();
}

void HelpPlane::SelectBtn(CanvasButton& btn) {
    // The button's scale is the only record of the choice. At 1 it lies below 1.1, so the tap
    // enlarges the button to 1.25; at 1.25 the next tap falls through and opens the page.
    if (btn.transform().localScale().x < kChosenAbove) {
        ChangeScale(btn);
        voice_.Say(read_aloud::DeviceNameClip(btn.gameObject().name));
        return;
    }
    CloseScaleChange();
    OpenPlane(btn.gameObject().name);
}

void HelpPlane::ChangeScale(CanvasButton& btn) {
    // Resetting all the buttons first leaves no more than one name chosen at a time.
    CloseScaleChange();
    btn.transform().SetLocalScale({kSelectedScale, kSelectedScale, kSelectedScale});
}

void HelpPlane::CloseScaleChange() {
    for (auto& [name, buttons] : btns)
        for (auto& button : buttons)
            if (CanvasButton* b = button.get()) b->transform().SetLocalScale({1, 1, 1});
}

// A key without a page is logged and opens nothing, so the game is never paused behind an
// empty overlay.
void HelpPlane::OpenPlane(const std::string& name) {
    auto page = helpPlanes.find(name);
    if (page == helpPlanes.end() || !page->second) {
        Log::Error("HelpPlane: no help page \"" + name + "\"");
        return;
    }
    EventSystemManager::Main().Send(core_events::kPause);
    if (GameObject* overlay = openTip.get()) overlay->SetActive(true);
    // Hiding all pages before showing one means that the caller need not know which page was open,
    // as when a "home" button leads back from a device page.
    for (auto& [key, each] : helpPlanes)
        if (GameObject* o = each.get()) o->SetActive(false);
    page->second->SetActive(true);
    voice_.Say(read_aloud::HelpPageClip(name));
}

void HelpPlane::OpenTeachPlane(const std::string& name) {
    // The flag is kept per page key, so each device's tutorial is counted on its own. Plain help
    // requests go straight to OpenPlane and do not touch it.
    if (!TakeOnceFlag(tutorial_events::kTutorialFlagPrefix + name)) return;
    OpenPlane(name);
}

// The open page stays active under the hidden overlay; the next OpenPlane sorts the pages out
// again.
void HelpPlane::ClosePlane() {
    CloseScaleChange();
    voice_.Silence();
    EventSystemManager::Main().Send(core_events::kResume);
    if (GameObject* overlay = openTip.get()) overlay->SetActive(false);
}

void RegisterHelpPlane() {
    RegisterComponent<HelpPlane>("HelpPlane", {}, {Required(kHelpOverlay), Optional(kHelpHome), Optional(kHelpPages)});
}

}  // namespace rumbler
