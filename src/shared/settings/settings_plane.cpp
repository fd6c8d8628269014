/*
 * Runs the settings overlay: clicks, slider moves and focus keys change the stored settings, and
 * Refresh copies the stored values back onto the sliders, switches and language marks. Open and
 * Close bracket a session: Open notes whether the game was running and whether the focus ring was
 * driving, and Close puts back what Open changed and saves. While the overlay is open, Update
 * hands the frame's keys to HandleSettingsKeys, which calls back into MoveFocus, Step, Press and
 * Close. The frames of opening and closing are remembered so that one key press does not act
 * twice.
 */
#include "shared/settings/settings_plane.h"

#include <cmath>

#include "core/events/core_events.h"
#include "core/events/event_system_manager.h"
#include "core/settings/game_settings.h"
#include "platform/app/engine.h"
#include "platform/app/language_switch.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/objects/named_object.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/slider.h"
#include "shared/settings/settings_keys.h"
#include "shared/ui/canvas_button.h"

namespace rumbler {

namespace {

constexpr float kVolumeStep = 0.1f;  // of the whole range, per arrow press
// Count stands last in Row, so this is 6. A row added there also needs its name at the same index
// in kRowNames: a missing one would be a null pointer, and ShowFocus builds a path from each
// entry.
constexpr int kRows = static_cast<int>(SettingsPlane::Row::Count);

// The row names under "SettingsTip/Tip", in Row order; each holds a "Focus" glow.
constexpr const char* kRowNames[kRows] = {"Music", "Effects", "ReadAloud", "Language", "FullScreen", "Back"};

// Rounds instead of truncating: a slider at 0.456 is stored as 46, not 45.
int Percent(float value) {
    return static_cast<int>(std::lround(value * 100));
}

// The switch is drawn by two children, of which one is active at a time; a missing switch or child
// is skipped.
void ShowSwitch(GameObject* sw, bool on) {
    if (!sw) return;
    if (GameObject* o = sw->Find("On")) o->SetActive(on);
    if (GameObject* o = sw->Find("Off")) o->SetActive(!on);
}

void ShowChosen(GameObject* choice, bool chosen) {
    if (GameObject* mark = choice ? choice->Find("Chosen") : nullptr) mark->SetActive(chosen);
}

CanvasButton* ButtonAt(const GameObject& root, const char* path) {
    GameObject* o = root.Find(path);
    return o ? o->GetComponent<CanvasButton>() : nullptr;
}

}  // namespace

SettingsPlane* SettingsPlane::Find() {
    // Asked every frame by the screens under the overlay: remembered rather than searched for.
    static NamedObject overlay("SettingsPlane");
    GameObject* o = overlay.Find(Engine::Current().world);
    return o ? o->GetComponent<SettingsPlane>() : nullptr;
}

bool SettingsPlane::TakesKeys() {
    // Tested before isOpen because Close has already hidden the overlay by then: an Escape that
    // closes it in frame 500 still counts as taken for the rest of frame 500, and no longer in
    // 501. The field is static, so no overlay has to be found for this.
    if (closedFrame_ == Engine::Current().time.frameCount) return true;
    const SettingsPlane* plane = Find();
    return plane && plane->isOpen();
}

void SettingsPlane::Awake() {
    tip_ = gameObject().Find(kTip);
    if (GameObject* o = gameObject().Find(kMusic)) music_ = o->GetComponent<Slider>();
    if (GameObject* o = gameObject().Find(kEffects)) effects_ = o->GetComponent<Slider>();
    // Needs the two slider references set just above, since Wire attaches its volume callbacks
    // through them.
    Wire();
    // The language buttons and the Language row set the language without a Refresh of their own,
    // unlike the two switches; moving the choice mark is left to this listener.
    Engine::Current().System<LanguageSwitch>().Listen(*this, [this] { Refresh(); });
}

void SettingsPlane::Wire() {
    if (Slider* s = music_.get()) s->onValueChanged = [](float v) { settings::SetMusicVolume(Percent(v)); };
    if (Slider* s = effects_.get()) s->onValueChanged = [](float v) { settings::SetEffectsVolume(Percent(v)); };
    const GameObject& root = gameObject();
    if (CanvasButton* b = ButtonAt(root, kReadAloud))
        b->onClick = [this] {
            settings::SetReadAloud(!settings::ReadAloud());
            Refresh();
        };
    if (CanvasButton* b = ButtonAt(root, kFullScreen))
        b->onClick = [this] {
            settings::SetFullScreen(!settings::FullScreen());
            Refresh();
        };
    if (CanvasButton* b = ButtonAt(root, kChinese)) b->onClick = [] { settings::SetChinese(true); };
    if (CanvasButton* b = ButtonAt(root, kEnglish)) b->onClick = [] { settings::SetChinese(false); };
    if (CanvasButton* b = ButtonAt(root, kBack)) b->onClick = [this] { Close(); };
}

bool SettingsPlane::isOpen() const {
    const GameObject* tip = tip_.get();
    return tip && tip->activeInHierarchy();
}

void SettingsPlane::Open() {
    GameObject* tip = tip_.get();
    if (!tip || isOpen()) return;
    // Opened over a running game it pauses it; over the pause menu the game is paused already
    // and stays so when the overlay closes.
    pausedGame_ = Engine::Current().time.timeScale != 0;
    if (pausedGame_) EventSystemManager::Main().Send(core_events::kPause);
    // The overlay's rows have their own focus: the controller leaves the on-screen ring alone
    // until it closes (the keys it uses are used up by its key handling).
    auto& ring = Engine::Current().System<FocusNavigator>();
    // Read before SetDriving below; afterwards it would be true each time, and Close could not put
    // the earlier state back.
    ringWasDriving_ = ring.driving();
    ring.SetDriving(true);
    tip->SetActive(true);
    openedFrame_ = Engine::Current().time.frameCount;
    focus_ = Row::Music;
    // Catches up with settings changed while the overlay was hidden, and ends in ShowFocus, which
    // moves the glow to Music.
    Refresh();
}

void SettingsPlane::Close() {
    GameObject* tip = tip_.get();
    // A second Close stops here, so it neither stamps a new closing frame nor sends another
    // resume.
    if (!tip || !isOpen()) return;
    tip->SetActive(false);
    closedFrame_ = Engine::Current().time.frameCount;
    Engine::Current().System<FocusNavigator>().SetDriving(ringWasDriving_);
    settings::Save();
    // Only a pause sent by Open is lifted. Opened at time scale 0, pausedGame_ is false and the
    // game stays paused.
    if (pausedGame_) EventSystemManager::Main().Send(core_events::kResume);
    pausedGame_ = false;
}

void SettingsPlane::Refresh() {
    // Set without notifying, so that showing a stored value does not write it back through the
    // slider's callback. A stored 45 shows as 0.45.
    if (Slider* s = music_.get()) s->SetValueWithoutNotify(float(settings::MusicVolume()) / 100);
    if (Slider* s = effects_.get()) s->SetValueWithoutNotify(float(settings::EffectsVolume()) / 100);
    const GameObject& root = gameObject();
    ShowSwitch(root.Find(kReadAloud), settings::ReadAloud());
    ShowSwitch(root.Find(kFullScreen), settings::FullScreen());
    const bool chinese = settings::Chinese();
    ShowChosen(root.Find(kChinese), chinese);
    ShowChosen(root.Find(kEnglish), !chinese);
    ShowFocus();
}

void SettingsPlane::ShowFocus() {
    GameObject* tip = tip_.get();
    if (!tip) return;
    for (int i = 0; i < kRows; ++i)
        if (GameObject* glow = tip->Find(std::string("Tip/") + kRowNames[i] + "/Focus"))
            glow->SetActive(i == static_cast<int>(focus_));
}

void SettingsPlane::MoveFocus(int rows) {
    // The remainder of a negative number is negative in C++, hence the added kRows. Up from Music
    // gives -1, then 5, which is Back; down from Back gives 6, then 0, which is Music.
    focus_ = static_cast<Row>(((static_cast<int>(focus_) + rows) % kRows + kRows) % kRows);
    ShowFocus();
}

void SettingsPlane::Step(int direction) {
    switch (focus_) {
        case Row::Music:
        case Row::Effects:
            if (Slider* s = (focus_ == Row::Music ? music_ : effects_).get())
                s->SetValue(s->value() + kVolumeStep * float(direction));
            break;
        case Row::Language:
            // The direction picks the language instead of toggling it: left is Chinese and right
            // is English, so repeating the same arrow changes nothing. Press toggles.
            settings::SetChinese(direction < 0);
            break;
        case Row::ReadAloud:
        case Row::FullScreen:
            // A switch has two states, so either direction flips it.
            Press();
            break;
        default:
            break;
    }
}

void SettingsPlane::Press() {
    const GameObject& root = gameObject();
    switch (focus_) {
        case Row::ReadAloud:
            // Runs the callback that Wire gave the button, so keys and pointer share one path that
            // flips the setting and redraws it.
            if (CanvasButton* b = ButtonAt(root, kReadAloud)) b->onClick();
            break;
        case Row::FullScreen:
            if (CanvasButton* b = ButtonAt(root, kFullScreen)) b->onClick();
            break;
        case Row::Language:
            settings::SetChinese(!settings::Chinese());
            break;
        case Row::Back:
            Close();
            break;
        default:
            break;
    }
}

void SettingsPlane::Update() {
    if (!isOpen()) return;
    // Repeated each open frame, so a change made elsewhere lasts only until the next Update. It
    // comes before the key handling because Close, when called from there, restores the ring's
    // earlier state and must have the last word.
    Engine::Current().System<FocusNavigator>().SetDriving(true);
    // The key that opened the overlay (Escape in the garage) is not also its first key.
    if (openedFrame_ != Engine::Current().time.frameCount) HandleSettingsKeys(*this);
}

void RegisterSettingsPlane() {
    RegisterComponent<SettingsPlane>(
        "SettingsPlane", {},
        {Required(SettingsPlane::kTip), Required(SettingsPlane::kMusic), Required(SettingsPlane::kEffects),
         Required(SettingsPlane::kReadAloud), Required(SettingsPlane::kChinese), Required(SettingsPlane::kEnglish),
         Required(SettingsPlane::kFullScreen), Required(SettingsPlane::kBack)});
}

}  // namespace rumbler
