#pragma once
#include <map>
#include <string>

#include "level/hud/touch_direction.h"
#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class CanvasButton;
class GameObject;
class MainButton;
class Text;
class TouchTablet;

// The driving level's HUD: the driver's on-screen controls, the vehicle's fuel and condition
// gauges, the pause menu and the three end panels (revive offer, final loss, win).
class GameCanvasController : public Component {
  public:
    // The HUD of the running scene; set in Awake, cleared when this one goes.
    static inline GameCanvasController* Main = nullptr;

    Ref<TouchTablet> touchTablet;
    std::map<std::string, Ref<MainButton>> getKeys;
    Ref<CanvasButton> backMenuBtn;
    Ref<GameObject> backMenuPlane;
    Ref<GameObject> losePlane;
    Ref<GameObject> isLosePlane;
    Ref<GameObject> gameWinPlane;
    float progressNumber = 0;
    float progressMax = 1500;
    Ref<GameObject> progressShow;
    Ref<Text> progressText;
    int progressShowChildCount = 0;
    // The fuel gauge above it: the tank's cells and percentage.
    Ref<GameObject> fuelShow;
    Ref<Text> fuelText;

    // An end panel is showing.
    bool isDead() const { return dead_; }

    // The steering pad's direction now.
    virtual TouchDirection touchPos() const;
    // Whether the hold button `name` ("跳" or "抓") was pressed this frame.
    virtual bool GetKeyState(const std::string& name) const;
    virtual void MainStart() {}
    virtual void MainUpdate() {}

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  protected:
    bool dead_ = false;

  private:
    // Set-up, in the order the first frame runs it.
    void WireWinButton();
    void FindPanels();
    void WireHelpButton();
    void WireBackMenu();
    void WireLosePanels();
    void WireWinPanel();
    void WireDriverControls();
    void FindGauge();
    void RegisterEndEvents();

    // The rewarded ad's action: back to playing with the vehicle healed.
    void Revive();
    void DeclineRevive();
    void OnGameOver();
    void OnPunishedDeath();
    void OnGameWin();

    void UpdateGauge();
    // Writes this frame's pad direction and button presses where the driver reads them.
    void FeedDriver() const;
};

}  // namespace rumbler
