#pragma once
#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "vehicle/energy/car_device.h"

namespace rumbler {

class CarController;
class GameObject;
class TractionTools;

// One rope hook of the vehicle ("前牵引" or "后牵引"). Every physics step it measures how far the
// hook is from the device and pulls the vehicle, drops the hook or lets it return home.
class TractionDevice : public CarDevice {
  public:
    bool front = false;               // serves the vehicle's front (larger x)
    bool back = false;                // serves the vehicle's back
    Ref<GameObject> traction;         // the hook, child "牵引器"
    Ref<TractionTools> tractionTool;  // on the hook

    bool isDragCar = false;  // the driver pulls the vehicle by this hook in this physics step

    void FixedUpdate() override;

  private:
    void FindParts() override;
    void Pull();
};

}  // namespace rumbler
