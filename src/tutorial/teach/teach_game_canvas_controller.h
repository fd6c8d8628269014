#pragma once
#include <map>
#include <string>

#include "level/hud/game_canvas_controller.h"
#include "tutorial/teach/move_mode.h"
#include "vehicle/driver/driver_input.h"

namespace rumbler {

// Which hint picture the tutorial shows; the names double as the pictures' child names.
enum class ShowTeachTexture { Off = 0, Move = 1, ClimbLadder = 2, Jump = 3, PickUp = 4, Push = 5 };
const char* TeachTextureName(ShowTeachTexture texture);  // "关闭", "移动", "爬梯子", "跳跃", "拾取", "推动"

// The tutorial drive's HUD: the level's HUD whose pad passes only the directions of the current
// move mode, whose jump and grab keys can be locked, and which shows one hint picture at a time.
// The keyboard is held to the same rules, so a locked key does nothing from either. Each hint
// picture has a "touch" child (the pad and buttons) and a "keyboard" child (the keys to press);
// the one for the device in use shows.
class TeachGameCanvasController : public GameCanvasController {
  public:
    static constexpr const char* kHintRoot = "新手指引";

    GetTouchPos getTouchPos = KeepMove;
    bool stopTake = false;  // the grab key "抓" is locked
    bool stopJump = false;  // the jump key "跳" is locked
    std::map<std::string, Ref<GameObject>> setTeachTexture;
    Ref<GameObject> hintRoot;  // "新手指引"

    TouchDirection touchPos() const override;
    bool GetKeyState(const std::string& name) const override;
    void MainStart() override;
    // The hints step back while a panel (pause, revive, loss, win) covers the level.
    void MainUpdate() override;

    void SetTeachTexture(ShowTeachTexture texture);
    void ChangePlayerMoveMode(MoveMode mode);
    // Whether the driver key passes the current mode and locks (the keyboard's gate).
    bool Allows(DriverKey key) const;
};

}  // namespace rumbler
