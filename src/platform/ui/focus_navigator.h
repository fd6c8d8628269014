#pragma once
#include <string>
#include <vector>

#include "platform/app/engine_system.h"
#include "platform/objects/ref.h"
#include "platform/ui/focus_search.h"

namespace rumbler {

class GameObject;
class Input;

// The keyboard and game-controller focus of the UI. The arrows, the d-pad and the left stick
// move a ring between the reachable buttons (IFocusable) by their place on the screen; Enter or
// the controller's A then presses the ringed button and is used up, so the screen's own key
// handling does not act on it too. The ring shows from the first move (or from Offer) and goes
// when the mouse or a finger is used or the ringed button goes away.
// Moves run after the frame's Update, so a screen that uses an arrow itself consumes its press
// (Input::ConsumeKeyDown) and the ring stays. The press runs at the frame's start.
class FocusNavigator : public EngineSystem {
  public:
    // Pointer id of the focus's presses.
    static constexpr int kPointerId = -100;

    void BeginFrame() override;
    void AfterUpdate(double dt) override;
    void BeforeSceneUnload() override;

    // While driving (a level being played, whose controller belongs to the driver) the d-pad,
    // the stick and A drive and leave the ring alone; the arrows and Enter still move and press it.
    void SetDriving(bool driving) { driving_ = driving; }
    bool driving() const { return driving_; }
    // While suspended (an overlay that moves its own focus with the keys) there is no ring and
    // nothing moves or presses; the ring comes back where it was.
    void SetSuspended(bool suspended) { suspended_ = suspended; }
    bool suspended() const { return suspended_; }
    // Rings `button` when nothing reachable is ringed (a panel's main button as it opens).
    void Offer(GameObject* button);
    // Rings `button` now.
    void Focus(GameObject* button);
    // Presses `button` as a tap at its centre would (down in the next frame, up in the one after).
    void Press(GameObject& button);
    // The ringed button while the ring shows, else nullptr.
    GameObject* focused() const;
    bool ringShown() const { return focused() != nullptr; }

    // The reachable buttons of every canvas, in paint order.
    static std::vector<GameObject*> Reachable();
    static bool IsReachable(GameObject& button);

  private:
    Ref<GameObject> focused_;
    bool shown_ = false;
    bool driving_ = false;
    bool suspended_ = false;
    int stickDirection_ = -1;  // the direction the left stick was last pushed, -1 at rest
    double nextStickRepeat_ = 0;
    bool releasePending_ = false;
    Ref<GameObject> pressed_;
    std::string lastPressed_;  // path of the last button pressed, for the state dump
    int presses_ = 0;

    bool ReadMove(const Input& input, FocusDirection& direction);
    void Move(FocusDirection direction);
    void PaintRing(class ScreenPainter& painter) const;
    friend void InstallFocusNavigator(class Engine& engine);
};

// Creates the navigator (after the UI event system) and paints its ring over the canvases.
void InstallFocusNavigator(Engine& engine);

}  // namespace rumbler
