/*
 * Hands the positions of hook and device to DecideTraction on each physics step and carries out
 * the answer on the hook and the vehicle. The rule itself keeps no state; isDragCar is what lasts
 * from one step to the next here.
 */
#include "vehicle/energy/traction_device.h"

#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "shared/traction/traction_tools.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/energy/traction_rule.h"

namespace rumbler {

namespace {
// Children found by path, declared with the registration at the end of the file.
constexpr const char* kTractionHook = "牵引器";
}  // namespace

void TractionDevice::FindParts() {
    traction = Ref<GameObject>(gameObject().Find(kTractionHook));
    if (traction) tractionTool = Ref<TractionTools>(traction->GetComponent<TractionTools>());
}

void TractionDevice::FixedUpdate() {
    SetUp();
    TractionTools* tool = tractionTool.get();
    if (!tool) return;
    TractionStep step = DecideTraction({.hook = tool->transform().position(),
                                        .device = transform().position(),
                                        .front = front,
                                        .back = back,
                                        .inHand = tool->isInHand,
                                        .inShackle = tool->isInShackle});
    // A held hook 22 units away pulls and sets this true; at 26 it drops and sets it false. A held
    // hook on the wrong side drops without touching the old value.
    if (step.setDragCar) isDragCar = step.dragCar;
    if (step.removeShackle) tool->RemoveShackle();
    if (step.drop) tool->Drop();
    if (step.pull) Pull();
}

void TractionDevice::Pull() {
    CarController* car = carController.get();
    if (!car) return;
    // Front wins if both flags are set; with neither, the vehicle is not pulled.
    if (front)
        car->DragCarFront();
    else if (back)
        car->DragCarBack();
}

void RegisterTractionDevice() {
    RegisterComponent<TractionDevice>("TractionDevice",
                                      {Field("front", &TractionDevice::front), Field("back", &TractionDevice::back)},
                                      {Required(kTractionHook)});
}

}  // namespace rumbler
