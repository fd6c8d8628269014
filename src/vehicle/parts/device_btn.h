#pragma once
#include <functional>

#include "platform/math/vec.h"
#include "platform/objects/component.h"
#include "platform/time/routines.h"

namespace rumbler {

// A push button: a body the driver's body shoves out of its rest position. Pushed at least
// `setDistance` from rest it calls `onClick` once, and re-arms only after it has sprung back to
// within 0.1 of rest at the end of a frame. The spring or joint that returns it is scene content.
class DeviceBtn : public Component {
public:
    // Parent's units, measured in all three coordinates; a push of exactly this much counts.
    float setDistance = 0.1f;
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

private:
    RoutineHandle getBtnBack_;

    void Push(const Collision& collision);
    float DistanceFromRest() const;
    // The re-arm routine.
    void GetBtnBack();
    void CheckBack();
};

}  // namespace rumbler
