#include "vehicle/driver/player_controller.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/events/event_system_manager.h"
#include "core/motion/unit_manager.h"
#include "core/state/game_manager.h"
#include "platform/anim/armature.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sorting_offset.h"
#include "platform/time/time.h"
#include "shared/shared_events.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/driver/driver_motion.h"
#include "vehicle/propulsion/drive_controller.h"
#include "vehicle/vehicle_events.h"

namespace rumbler {
namespace {
// Children found by path, declared with the registration at the end of the file.
constexpr const char* kDriverBody = "Body";
constexpr const char* kDriverHand = "Body/Hand";
}  // namespace

namespace {

// Sounds of the driver, played once each time.
constexpr const char* kJumpSound = "跳";
constexpr const char* kTakeSound = "捡东西";
// The child of the vehicle's room where a revived driver is put back.
constexpr const char* kReturnSpot = "复活点";

void Send(const std::string& name) {
    EventSystemManager::Main().Send(name);
}

void PlaySound(const char* name) {
    AudioManager::Main().AddPlay(name, 0.0);
}

void SetScale(Armature* armature, float scale) {
    if (armature) armature->transform().SetLocalScale({scale, scale, scale});
}

}  // namespace

PlayerController* DriverOf(const Collider& collider) {
    const Rigidbody* body = collider.attachedRigidbody();
    const GameObject& owner = body ? body->gameObject() : collider.gameObject();
    return owner.GetComponent<PlayerController>();
}

Vec3 PlayerController::getPos() const {
    return {transform().position().x, groundPosY, 0};
}

void PlayerController::Awake() {
    Main = this;
}

void PlayerController::OnDestroy() {
    if (Main == this) Main = nullptr;
}

void PlayerController::Start() {
    inCar = true;
    rig = gameObject().GetComponent<Rigidbody>();
    collider = gameObject().GetComponent<Collider>();
    sorting = gameObject().GetComponent<SortingOffset>();
    if (!sorting) sorting = &gameObject().AddComponent<SortingOffset>();
    mainBody = gameObject().Find(kDriverBody);
    mainHand = gameObject().Find(kDriverHand);
    if (GameObject* body = mainBody.get()) {
        moveAnim = body->ComponentAt<Armature>("MoveAnim");
        climbAnim = body->ComponentAt<Armature>("ClimbAnim");
    }

    // Tell the level where the driver starts once every object has had its first frame.
    Ref<GameObject> self(&gameObject());
    UnitManager::Main().Wait([self] {
        if (GameObject* o = self.get())
            Send(o->parent() ? shared_events::kPlayerInTheCar : shared_events::kPlayerOutTheCar);
    });

    auto& bus = EventSystemManager::Main();
    bus.AddEvent(&gameObject(), vehicle_events::kGameOver, [this] { isGameEnd = true; });
    bus.AddEvent(&gameObject(), vehicle_events::kRevive, [this] { isGameEnd = false; });
    bus.AddEvent(&gameObject(), vehicle_events::kPlayerReturnTheCar, [this] { PlayerReturnTheCar(); });
}

void PlayerController::Update() {
    DrawInFrontWhileOutside();
    if (isGameEnd) {
        nextMove.x = 0;
        return;
    }
    Grab();
    PlayRequestedAnim();
    if (LadderFrame()) return;
    if (isInLadder)
        LadderControl();
    else
        WalkControl();
    GetPlayerDead();
}

void PlayerController::DrawInFrontWhileOutside() {
    if (SortingOffset* s = sorting.get()) s->offset = inCar ? 0 : kOutsideSortingOffset;
}

void PlayerController::Grab() {
    if (!GetKey(DriverKey::E)) return;
    if (isTakeMatter) {
        PlaySound(kTakeSound);
        if (IPlayerTake* held = mainTakeMatter.get()) held->TakeOut(*this);
        isTakeMatter = false;
        mainTakeMatter.reset();
        takeMatter.reset();
    } else if (IPlayerTake* reach = takeMatter.get()) {
        mainTakeMatter = takeMatter;
        PlaySound(kTakeSound);
        reach->TakeIn(*this);
        isTakeMatter = true;
    }
}

void PlayerController::PlayRequestedAnim() {
    SetPlayerAnim(ChoosePlayerAnim(setAnimList, isTakeMatter));
}

void PlayerController::SetPlayerAnim(PlayerSetAnim anim) {
    const PlayerAnimClip& clip = PlayerAnimClipOf(anim);
    SetScale(moveAnim.get(), clip.climb ? 0 : kWalkArmatureScale);
    SetScale(climbAnim.get(), clip.climb ? 1 : 0);
    Armature* armature = clip.climb ? climbAnim.get() : moveAnim.get();
    if (!armature) return;
    // An animation already playing keeps running (the armature ignores a repeated request).
    armature->Play(clip.name);
    armature->timeScale = clip.timeScale;
}

void PlayerController::WalkControl() {
    using namespace driver_motion;
    if (GetKey(DriverKey::Space) && canjump) {
        PlaySound(kJumpSound);
        canjump = false;
        nextMove.y = kJumpSpeed;
    }
    GameObject* body = mainBody.get();
    if (GetKey(DriverKey::A) && !leftMoveStop) {
        nextMove.x = -(isBackDragCar ? kDragWalkSpeed : kWalkSpeed);
        if (body) body->transform().SetLocalScale(left);
        setAnimList[PlayerAnimMode::Walk] = true;
    } else if (GetKey(DriverKey::D) && !rightMoveStop) {
        nextMove.x = isFrontDragCar ? kDragWalkSpeed : kWalkSpeed;
        if (body) body->transform().SetLocalScale(right);
        setAnimList[PlayerAnimMode::Walk] = true;
    } else {
        nextMove.x = 0;
        setAnimList[PlayerAnimMode::Walk] = false;
    }
}

void PlayerController::FixedUpdate() {
    using namespace driver_motion;
    if (!isInLadder) nextMove.y = Fall(nextMove.y);
    nextMove.y = CapFall(nextMove.y);
    Vec3 step = StepOffset(nextMove);
    // Standing on something he does not press down into it: on a tilted floor the push would
    // slide him downhill, frictionless as he is.
    if (grounded_ && !isInLadder && step.y < 0) step.y = 0;
    grounded_ = false;
    // The body goes this step's way at exactly the driver's own speed, so the physics stops him
    // at walls and lets him push buttons and the lever with his weight instead of tunnelling
    // through them; nothing else is left to carry him on (a braking vehicle would otherwise
    // throw him at the lever). Riding in the vehicle comes from his parent, not from his body.
    if (Rigidbody* body = rig.get(); body && body->isActiveAndEnabled())
        body->SetVelocity(Vec2{step.x, step.y} * (1.f / static_cast<float>(Time::kFixedDeltaTime)));
    else
        transform().SetPosition(transform().position() + step);
}

void PlayerController::OnTriggerStay(Collider& other) {
    if (other.isTrigger) return;
    canjump = true;
    if (!grounded_) grounded_ = IsUnderFeet(other);
    if (nextMove.y < 0) nextMove.y = 0;
}

// Whether `other` is what he stands on rather than a wall beside him: it holds the point just
// below his soles.
bool PlayerController::IsUnderFeet(const Collider& other) const {
    const Vec3 p = transform().position();
    return PhysicsSystem::Get().ColliderContains(other, {p.x, p.y - kSoleDepth});
}

void PlayerController::OnCollisionStay(const Collision& collision) {
    if (collision.gameObject().layer() == kOutsideGroundLayer) ReleaseParent();
}

void PlayerController::ReleaseParent() {
    if (lockPartent) return;
    const bool leaving = inCar;
    inCar = false;
    groundPosY = transform().position().y;
    if (gameObject().parent()) gameObject().SetParent(nullptr, true);
    Send(shared_events::kPlayerOutTheCar);
    // Off the vehicle by a jump or a drop off its open back rather than down a ladder: the shell
    // closes over the interior as it does when a ladder leads him out.
    if (leaving) {
        GameManager::Main().playerInTheCar = false;
        Send(vehicle_events::kSetShellOpen);
    }
}

void PlayerController::SetPlayerParent(GameObject* parent) {
    if (lockPartent) return;
    inCar = true;
    if (gameObject().parent() != parent) gameObject().SetParent(parent, true);
    Send(shared_events::kPlayerInTheCar);
}

void PlayerController::LockPlayerParent(GameObject* parent) {
    lockPartent = true;
    inCar = false;
    gameObject().SetParent(parent, true);
}

void PlayerController::UnLockPlayerParent() {
    lockPartent = false;
}

void PlayerController::SetMoveStop() {
    const DriveController* drive = DriveController::Main;
    float carX = drive ? drive->transform().position().x : 0;
    bool leftOfCar = transform().position().x < carX;
    leftMoveStop = leftOfCar;
    rightMoveStop = !leftOfCar;
}

void PlayerController::ReleaseMoveStop() {
    leftMoveStop = rightMoveStop = false;
}

void PlayerController::SetPlayerBodyOpen(bool open) {
    if (GameObject* body = mainBody.get()) body->SetActive(open);
}

void PlayerController::SetMatter(IPlayerTake* take) {
    takeMatter = take;
}

void PlayerController::RemoveMatter(IPlayerTake* take) {
    if (takeMatter.get() == take) takeMatter.reset();
}

void PlayerController::GetPlayerDead() {
    if (inCar || transform().position().y >= 0) return;
    GameManager::Main().isDeadForPlayer = true;
    Send(vehicle_events::kGameOver);
}

void PlayerController::PlayerReturnTheCar() {
    inCar = true;
    if (CarController* car = CarController::Main) {
        GameObject* room = car->recRoom.get();
        gameObject().SetParent(room, true);
        // On the room's floor where the vehicle marks it ("复活点"); the room's origin lies inside
        // the chassis, under the floor.
        const GameObject* spot = room ? room->Find(kReturnSpot) : nullptr;
        const Vec3 at = spot ? spot->transform().localPosition() : Vec3{};
        transform().SetLocalPosition({at.x, at.y, kRoomZ});
    }
    Send(shared_events::kPlayerInTheCar);
    Send(vehicle_events::kSetShellClose);
}

void RegisterPlayerController() {
    RegisterComponent<PlayerController>(
        "PlayerController", {Field("left", &PlayerController::left), Field("right", &PlayerController::right)},
        {Required(kDriverBody), Optional(kDriverHand)});
}

}  // namespace rumbler
