#pragma once

#include "platform/objects/component.h"
#include "vehicle/parts/collider_list.h"

namespace rumbler {

// A climbable ladder inside the vehicle or standing in the level. Its trigger colliders mark
// where the driver can reach it; the driver climbs it (using the four heights below, in the
// shared parent's local units) and reports the four ways on and off through LadderUpIn etc.
class Ladder : public Component {
  public:
    // All colliders on the ladder's own object, gathered on the first frame.
    ColliderList colliders;
    // Stands in the level, not inside the vehicle; never switched by the transporter.
    bool outSideLadder = false;
    // Climbing down it leaves the vehicle.
    bool isDownOutCar = false;
    // Climbing up it leaves the vehicle (for example onto the roof).
    bool isUpOutCar = false;
    // Height above the ladder beyond which the driver is at the top end (local units).
    float maxPos = 1.f;
    // Height relative to the ladder below which the driver is at the bottom end (normally negative).
    float minPos = -1.f;
    // Height relative to the ladder where the driver is put down stepping off at the top.
    float setMaxPos = 1.f;
    // Height relative to the ladder where the driver is put down stepping off at the bottom.
    float setMinPos = -1.f;

    void CloseAllCarLadder();
    void OpenAllCarLadder();
    void LadderUpIn();
    void LadderDownIn();
    void LadderUpOut();
    void LadderDownOut();

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

  private:
    void SendGotOn();
    static void EnterCar();
    static void LeaveCar();
};

}  // namespace rumbler
