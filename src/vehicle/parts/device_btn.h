#pragma once
#include <functional>

#include "platform/math/vec.h"
#include "platform/objects/component.h"
#include "platform/time/routines.h"

namespace rumbler {

class PlayerController;

// A push button: a body the driver's body shoves out of its rest position. Pushed at least
// `setDistance` from rest it calls `onClick` once, and re-arms only after it has sprung back to
// within 0.1 of rest at the end of a frame. The spring or joint that returns it is scene content.
// With `letThrough`, a pressed button lets the driver walk on through it: its colliders turn into
// triggers until it has re-armed and he has stepped out of it, so it never blocks the way on (the
// vehicle's buttons, solid only on the face they are pressed from).
class DeviceBtn : public Component {
  public:
    // Parent's units, measured in all three coordinates; a push of exactly this much counts.
    float setDistance = 0.1f;
    // Scene field: the driver walks on through the button once he has pressed it.
    bool letThrough = false;
    // Assigned once by the button's owner in its own set-up.
    std::function<void()> onClick = [] {};
    // The rest position: the local position captured on the first frame.
    Vec3 backPos;
    // True from a press until the button is back at rest.
    bool btnBack = false;

    void Start() override;
    void OnEnable() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnTriggerStay(Collider& other) override;
    void FixedUpdate() override;

  private:
    RoutineHandle getBtnBack_;
    bool lettingThrough_ = false;
    bool driverInside_ = false;  // the driver overlapped the let-through button in the last step

    void Push(const Collision& collision);
    bool WalksInto(const PlayerController& driver) const;
    float DistanceFromRest() const;
    // The re-arm routine.
    void GetBtnBack();
    void CheckBack();
    void SetLetThrough(bool through);
};

}  // namespace rumbler
