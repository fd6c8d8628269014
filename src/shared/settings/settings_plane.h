#pragma once
#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class GameObject;
class Slider;

// The settings overlay: music and effects volume, reading aloud, the language, full screen and
// the way back. It pauses the game while it shows, unless the game is paused already (the pause
// menu opened it), and every change applies at once.
class SettingsPlane : public Component {
  public:
    enum class Row { Music, Effects, ReadAloud, Language, FullScreen, Back, Count };

    // Child paths, declared with the registration.
    static constexpr const char* kTip = "SettingsTip";
    static constexpr const char* kMusic = "SettingsTip/Tip/Music/Slider";
    static constexpr const char* kEffects = "SettingsTip/Tip/Effects/Slider";
    static constexpr const char* kReadAloud = "SettingsTip/Tip/ReadAloud/Switch";
    static constexpr const char* kChinese = "SettingsTip/Tip/Language/Choices/中文";
    static constexpr const char* kEnglish = "SettingsTip/Tip/Language/Choices/English";
    static constexpr const char* kFullScreen = "SettingsTip/Tip/FullScreen/Switch";
    static constexpr const char* kBack = "SettingsTip/Tip/Back/Button";

    // The overlay of the running scene, if it has one.
    static SettingsPlane* Find();
    // An overlay shows, or one closed during this frame: the keys of this frame are its own, so
    // a screen underneath must not act on them too (Escape closes the overlay, not the pause menu).
    static bool TakesKeys();

    void Open();
    void Close();
    bool isOpen() const;

    Row focus() const { return focus_; }
    // Keyboard: the row above or below (wrapping), a step of the row's setting to the left or
    // right (a tenth of a volume, a switch or the language), and a press of the row.
    void MoveFocus(int rows);
    void Step(int direction);
    void Press();

    void Awake() override;
    void Update() override;

  private:
    Ref<GameObject> tip_;
    Ref<Slider> music_, effects_;
    Row focus_ = Row::Music;
    bool pausedGame_ = false;
    bool ringWasDriving_ = false;
    long long openedFrame_ = -1;
    static inline long long closedFrame_ = -1;

    void Wire();
    void Refresh();
    void ShowFocus();
};

}  // namespace rumbler
