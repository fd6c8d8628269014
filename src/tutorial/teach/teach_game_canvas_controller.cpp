/*
 * Puts the tutorial's limits between the player's input and the level's HUD. One stored direction
 * filter and two lock flags serve both routes: the pad and buttons through touchPos and
 * GetKeyState, the keyboard through Allows, which MainStart installs in the driver input.
 * MainStart also collects the hint pictures that SetTeachTexture later switches, and MainUpdate
 * hides their common root while a panel covers the level.
 */
#include "tutorial/teach/teach_game_canvas_controller.h"

#include "platform/app/engine.h"
#include "platform/input/input.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"

namespace rumbler {

namespace {
constexpr const char* kJump = "跳";
constexpr const char* kGrab = "抓";
constexpr ShowTeachTexture kPictures[] = {ShowTeachTexture::Move, ShowTeachTexture::ClimbLadder, ShowTeachTexture::Jump,
                                          ShowTeachTexture::PickUp, ShowTeachTexture::Push};

bool Passes(const GetTouchPos& filter, TouchDirection d) {
    // A direction passes if the filter hands it back unchanged: KeepLeftMove turns Up into None,
    // so Up is refused. None itself would pass any filter, but Allows asks only about the four
    // real directions.
    return filter(d) == d;
}
}  // namespace

const char* TeachTextureName(ShowTeachTexture texture) {
    switch (texture) {
        case ShowTeachTexture::Off:
            return "关闭";
        case ShowTeachTexture::Move:
            return "移动";
        case ShowTeachTexture::ClimbLadder:
            return "爬梯子";
        case ShowTeachTexture::Jump:
            return "跳跃";
        case ShowTeachTexture::PickUp:
            return "拾取";
        case ShowTeachTexture::Push:
            return "推动";
    }
    return "关闭";
}

TouchDirection TeachGameCanvasController::touchPos() const {
    return getTouchPos(GameCanvasController::touchPos());
}

bool TeachGameCanvasController::GetKeyState(const std::string& name) const {
    // A locked button reads as not pressed, whatever the base HUD holds for it.
    if ((name == kJump && stopJump) || (name == kGrab && stopTake)) return false;
    return GameCanvasController::GetKeyState(name);
}

void TeachGameCanvasController::MainStart() {
    hintRoot = gameObject().Find(kHintRoot);
    // The device kind is read once, so the choice between touch and keyboard pictures stays as it
    // was at the start.
    const bool touch = Engine::Current().input.deviceKind() == DeviceKind::Touch;
    for (ShowTeachTexture texture : kPictures) {
        const std::string name = TeachTextureName(texture);
        GameObject* picture = gameObject().Find(std::string(kHintRoot) + "/" + name);
        if (!picture) continue;
        setTeachTexture[name] = picture;
        if (GameObject* pad = picture->Find("touch")) pad->SetActive(touch);
        if (GameObject* keys = picture->Find("keyboard")) keys->SetActive(!touch);
        picture->SetActive(false);
    }
    Ref<TeachGameCanvasController> self(this);
    // The gate sits in an engine system, not in this object, so it holds a reference that can go
    // empty. Once the HUD is gone, all keys pass again.
    Engine::Current().System<TouchDriverInput>().allows = [self](DriverKey key) {
        const TeachGameCanvasController* hud = self.get();
        return !hud || hud->Allows(key);
    };
}

void TeachGameCanvasController::MainUpdate() {
    GameObject* hints = hintRoot.get();
    if (!hints) return;
    const GameObject* pause = backMenuPlane.get();
    const bool covered = isDead() || (pause && pause->activeInHierarchy());
    // The two values are equal just when the hints are in the wrong state, so SetActive is called
    // only on a change.
    if (hints->activeSelf() == covered) hints->SetActive(!covered);
}

bool TeachGameCanvasController::Allows(DriverKey key) const {
    switch (key) {
        case DriverKey::W:
            return Passes(getTouchPos, TouchDirection::Up);
        case DriverKey::S:
            return Passes(getTouchPos, TouchDirection::Down);
        case DriverKey::A:
            return Passes(getTouchPos, TouchDirection::Left);
        case DriverKey::D:
            return Passes(getTouchPos, TouchDirection::Right);
        case DriverKey::Space:
            return !stopJump;
        case DriverKey::E:
            return !stopTake;
    }
    return true;
}

void TeachGameCanvasController::SetTeachTexture(ShowTeachTexture texture) {
    // Off is not among kPictures, so its name matches no entry and all the pictures are hidden.
    for (auto& [name, picture] : setTeachTexture)
        if (GameObject* p = picture.get()) p->SetActive(name == TeachTextureName(texture));
}

void TeachGameCanvasController::ChangePlayerMoveMode(MoveMode mode) {
    // An unknown mode yields an empty filter and leaves the current one in place. getTouchPos must
    // not become empty, as calling an empty std::function throws.
    if (GetTouchPos filter = FilterOf(mode)) getTouchPos = std::move(filter);
}

void RegisterTeachGameCanvasController() {
    RegisterComponent<TeachGameCanvasController>("TeachGameCanvasController");
}

}  // namespace rumbler
