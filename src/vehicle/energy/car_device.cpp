/*
 * Binds a device to its vehicle; a later Init swaps the vehicle without repeating the search.
 */
#include "vehicle/energy/car_device.h"

#include "vehicle/car/car_controller.h"

namespace rumbler {

void CarDevice::Init(CarController* owner) {
    carController = Ref<CarController>(owner);
    SetUp();
}

void CarDevice::SetUp() {
    if (isInit_) return;
    isInit_ = true;
    FindParts();
}

}  // namespace rumbler
