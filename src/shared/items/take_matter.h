#pragma once
#include <cstdint>

#include "platform/objects/ref.h"
#include "shared/items/i_player_take.h"

namespace rumbler {

class Collider;
class Rigidbody;
class GameObject;
class GetTrigger;
class MatterPos;

// A loose item the driver can carry: a fuel cube, special fuel, a collectible. It can be put
// down loose, hung on a free hook of the vehicle, fed into the fuel intake or gathered.
//
// Layers: 8 in the hand and from a loose put-down until the driver has moved off it; 0 at rest.
class TakeMatter : public IPlayerTake {
  public:
    static constexpr int kHandLayer = 8;
    static constexpr int kRestLayer = 0;
    // Gravity scale of a loose item while the driver is on board (items settle on the floor).
    static constexpr float kGravityInCar = 10;
    // Local z of an item put down at the scene root, in front of the level's scenery.
    static constexpr float kLooseRootZ = -50;
    // Seconds of game time between a pick-up or put-down and its event.
    static constexpr double kEventDelay = 0.1;
    // Seconds the item takes to slide into the fuel intake or the collection room.
    static constexpr double kAbsorbSeconds = 1;

    // The item cannot be fed into the fuel intake.
    bool notFuel = false;
    // Percent of a full tank the item gives when fed into the fuel intake.
    int32_t addFuel = 50;
    bool isInPlayerHand = false;
    Ref<Collider> collider;
    Ref<Rigidbody> rig;
    // The item's parent on its first frame.
    Ref<GameObject> mainParent;
    // The hook the item overlaps, if any.
    Ref<MatterPos> matterPos;
    // The body's gravity scale on the first frame, restored when put down loose.
    float gravityScale = 1;
    // The hook the item hangs on, if any.
    Ref<MatterPos> setMatterPos;
    // Just put down loose and the driver still overlaps it (so it stays on layer 8).
    bool isOutHand = false;
    // Relay of the child "mainTrigger".
    Ref<GetTrigger> mainTrigger;

    void Start() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // Extra set-up at the end of the first frame's set-up (the repair package adds its own).
    virtual void MainStart() {}
    void TakeIn(ItemCarrier& player) override;
    void TakeOut(ItemCarrier& player) override;
    void SetMatterPos(MatterPos* hook);
    void RemoveMatterPos(MatterPos* hook);
    // Slides into the fuel intake's mask and is destroyed; ignored while in the hand.
    void AbsorbInto(GameObject& mask);
    // Slides into the collection device's room.
    void GatherInto(GameObject& room);

  protected:
    bool hangsOnHook() const;

  private:
    void HangOn(MatterPos& hook);
    void PutDownLoose(ItemCarrier& player);
    void DriverMovedOff(Collider& other);
    void SetBody(bool dynamic, float gravity);
    void PlaceUnder(GameObject* parent);
};

// The item a collider belongs to (the collider's object or one above it), or nullptr.
TakeMatter* ItemOf(Collider& collider);

}  // namespace rumbler
