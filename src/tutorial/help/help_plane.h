#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "tutorial/speech/voice.h"

namespace rumbler {

class CanvasButton;
class GameObject;

// The help overlay of a driving level: a home page with a button per device and one
// illustrated page per device. Opening a page pauses the game, closing the overlay resumes it.
// Pages open on request ("开启帮助首页", "开启<key>帮助") or once per installation as a
// tutorial ("开启<key>教程"). Each page is read aloud when it opens, over the pause.
//
// On the home page a device button is chosen with two taps: the first enlarges it and says the
// device's name, the second opens its page. A device page's "home" button goes back to the home page; Escape closes the
// overlay on desktops.
class HelpPlane : public Component {
  public:
    static constexpr const char* kHomePage = "首页";
    static constexpr std::array<const char*, 9> kDevicePages = {
        "动力装置", "压力装置", "燃料装置", "刹车装置", "风帆装置", "灭火装置", "维修装置", "牵引装置", "自动收集装置"};
    static constexpr float kSelectedScale = 1.25f;  // a chosen home button
    static constexpr float kChosenAbove = 1.1f;     // x scale above which a button counts as chosen

    Ref<GameObject> openTip;                                     // "HelpTip": the overlay
    std::map<std::string, std::vector<Ref<CanvasButton>>> btns;  // home buttons by object name
    std::map<std::string, Ref<GameObject>> helpPlanes;           // pages by key
    bool isInit = false;

    void Start() override;
    void Update() override;
    void OpenPlane(const std::string& name);
    void OpenTeachPlane(const std::string& name);
    void SelectBtn(CanvasButton& btn);
    void ChangeScale(CanvasButton& btn);
    const Voice& voice() const { return voice_; }

  protected:
    virtual void ClosePlane();
    void CloseScaleChange();

  private:
    Voice voice_;

    void FindHomeButtons(GameObject& home);
    void FindPages(GameObject& pages);
    void RegisterEvents();
};

}  // namespace rumbler
