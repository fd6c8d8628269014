#pragma once

#include "platform/math/vec.h"
#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "shared/items/i_player_take.h"
#include "shared/items/item_carrier.h"
#include "vehicle/driver/driver_input.h"
#include "vehicle/driver/player_anim.h"

namespace rumbler {

class SortingOffset;

class Armature;
class Collider;
class GameObject;
class Ladder;
class Rigidbody;

// Pim, the driver: walks, jumps, climbs ladders, rides inside the vehicle and carries things.
// He moves himself each physics step by a velocity he integrates with his own gravity, and
// learns that he stands on something from his ground trigger. Inside the vehicle he is a child
// of its room; outside (after touching layer 10) he sits at the scene root.
class PlayerController : public ItemCarrier {
  public:
    // Objects on this layer are the ground outside the vehicle.
    static constexpr int kOutsideGroundLayer = 10;
    // Local z of the driver in the vehicle's room after a return, in front of the interior.
    static constexpr float kRoomZ = -50;
    // Outside the vehicle the driver and what he carries are drawn this much higher in sorting
    // order: in front of the whole vehicle, shell included, so he never walks out of sight.
    static constexpr int kOutsideSortingOffset = 50;

    // The driver of the running level; set in Awake, cleared when this one goes.
    static inline PlayerController* Main = nullptr;

    // The first collider on the driver; a trigger while climbing.
    Ref<Collider> collider;
    // Velocity in driver units (see driver_motion.h): x walking, y jumping, falling, climbing.
    Vec2 nextMove;
    // Only its position is read: the driver moves himself.
    Ref<Rigidbody> rig;
    // Touched solid ground since the last jump.
    bool canjump = false;
    // The ladder within reach.
    Ref<Ladder> ladder;
    bool isInLadder = false;
    // What grab would pick up; written by the things themselves.
    Ref<IPlayerTake> takeMatter;
    // What is being carried.
    Ref<IPlayerTake> mainTakeMatter;
    bool isTakeMatter = false;
    // Child "Body", scaled to face left or right.
    Ref<GameObject> mainBody;
    // Child "Hand" of "Body"; carried things are its children.
    Ref<GameObject> mainHand;
    // Scratch for ladder placement.
    Vec3 nextPos;
    // Walking that way is blocked: the driver is as far from the vehicle as the camera frames.
    bool leftMoveStop = false, rightMoveStop = false;
    // Counts as inside the vehicle.
    bool inCar = false;
    // World height the camera follows: set on leaving the vehicle and every frame on a ladder.
    float groundPosY = 0;
    // Parent locked by the transporter.
    bool lockPartent = false;
    // Pulling the vehicle by the front or the back rope (set every physics step by the vehicle).
    bool isFrontDragCar = false, isBackDragCar = false;
    Ref<Armature> moveAnim, climbAnim;
    PlayerAnimRequests setAnimList{
        {PlayerAnimMode::Wait, true}, {PlayerAnimMode::Walk, false}, {PlayerAnimMode::Climb, false}};
    // Input ignored, between "GameOver" and "Revive".
    bool isGameEnd = false;
    // Body scale facing left and right.
    Vec3 left{-1, 1, 1}, right{1, 1, 1};

    // (world x, groundPosY, 0): what the camera follows, so jumps do not move it.
    Vec3 getPos() const;

    void SetPlayerParent(GameObject* parent);
    void LockPlayerParent(GameObject* parent);
    void UnLockPlayerParent();
    void SetMoveStop();
    void ReleaseMoveStop();
    void SetPlayerBodyOpen(bool open);
    void SetLadder(Ladder* reached);
    void RemoveLadder(Ladder* left);
    GameObject* Hand() const override { return mainHand.get(); }
    void SetMatter(IPlayerTake* take) override;
    void RemoveMatter(IPlayerTake* take) override;
    void SetIsFrontDragCar(bool on) { isFrontDragCar = on; }
    void SetIsBackDragCar(bool on) { isBackDragCar = on; }
    // Outside the vehicle below height 0: the driver is lost ("GameOver").
    void GetPlayerDead();
    // Back into the vehicle's room after a revive (event "PlayerReturnTheCar").
    void PlayerReturnTheCar();

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnTriggerStay(Collider& other) override;
    void OnCollisionStay(const Collision& collision) override;

  private:
    Ref<SortingOffset> sorting;
    // He stood on something solid in the last physics step.
    bool grounded_ = false;
    // World units below his origin that lie inside what he stands on (his soles are 0.05 below).
    static constexpr float kSoleDepth = 0.08f;
    bool IsUnderFeet(const Collider& other) const;
    void DrawInFrontWhileOutside();
    bool GetKey(DriverKey key) const { return GetDriverKey(key); }
    void Grab();
    void PlayRequestedAnim();
    void SetPlayerAnim(PlayerSetAnim anim);
    void WalkControl();
    void ReleaseParent();
    // Ladder handling (player_controller_ladder.cpp).
    // True when the ladder took the whole frame.
    bool LadderFrame();
    void SetInLadder();
    void SetOutLadder();
    void LadderControl();
    void StepOffLadder(float offset);
    void PlaceAtLadder(float offset);
};

// The driver a collider belongs to (through its body, so things he carries do not count), or
// nullptr.
PlayerController* DriverOf(const Collider& collider);

}  // namespace rumbler
