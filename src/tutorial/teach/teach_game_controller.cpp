/*
 * Walks the player through the tutorial as a queue of steps, each run once. Start queues the steps
 * and gives every zone a handler; NextTeachStep then takes the front step and RunStep applies its
 * marker, picture, move mode and locks. RunStep also sets up what ends the step, either an armed
 * zone or a bus event, and both lead back to NextTeachStep. Steps name zones and markers by child
 * index, so the order of the children in the scene matters.
 */
#include "tutorial/teach/teach_game_controller.h"

#include <string_view>

#include "core/events/event_system_manager.h"
#include "core/motion/unit_manager.h"
#include "level/camera/camera_controller.h"
#include "level/level_events.h"
#include "platform/app/engine.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "shared/triggers/get_trigger.h"
#include "tutorial/teach/teach_game_canvas_controller.h"
#include "tutorial/teach/teach_steps.h"
#include "tutorial/tutorial_events.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/driver/player_controller.h"
#include "vehicle/vehicle_events.h"

namespace rumbler {

namespace {
// The collider may sit on a child of the driver or merely be attached to his body, so the parents
// are searched first and the rigidbody's object after that.
const PlayerController* DriverCarrying(const Collider& other) {
    if (const auto* driver = other.gameObject().GetComponentInParent<PlayerController>()) return driver;
    const Rigidbody* body = other.attachedRigidbody();
    return body ? body->gameObject().GetComponent<PlayerController>() : nullptr;
}

// A zone counts once the driver stands in it: reached while still on a ladder, the next step's
// directions (often left and right only) could leave him hanging there.
bool StandsIn(const Collider& other) {
    const PlayerController* driver = DriverCarrying(other);
    return driver && !driver->isInLadder;
}
}  // namespace

void TeachGameController::Start() {
    GameObject& self = gameObject();
    show = self.Find("show");
    if (GameObject* zones = self.Find("getTriggers"))
        for (int i = 0; i < zones->transform().childCount(); ++i)
            getTriggers.emplace_back(zones->transform().GetChild(i).gameObject().GetComponent<GetTrigger>());
    armed_.assign(getTriggers.size(), false);
    for (size_t i = 0; i < getTriggers.size(); ++i)
        if (GetTrigger* zone = getTriggers[i].get())
            zone->stay = [this, i](Collider& other) {
                // The handlers are set once for all zones, and armed_ decides which of them may
                // act.
                if (!armed_[i] || !StandsIn(other)) return;
                // Disarming has to come before the next step, which may arm a zone of its own; the
                // other way round, that new zone would be switched off at once.
                SetTriggerListen(-1);
                NextTeachStep();
            };
    // The queue keeps the address of each step, so the list behind TeachSteps must outlive this
    // controller's queue.
    for (const TeachStep& step : TeachSteps()) teachStep.push_back([this, &step] { RunStep(step); });
    // The first step is put off rather than run inside Start, and the reference guards against the
    // controller being gone by then.
    UnitManager::Main().Wait([self = Ref<TeachGameController>(this)] {
        if (TeachGameController* c = self.get()) c->NextTeachStep();
    });
}

void TeachGameController::Update() {
    // P moves on through the same path as a zone or an event, without the step's condition being
    // met.
    if (Engine::Current().input.GetKeyDown(Key::P)) NextTeachStep();
}

void TeachGameController::NextTeachStep() {
    if (teachStep.empty()) return;
    // Drops the listener of the step before, so that a late or repeated event cannot advance the
    // tutorial a second time.
    EventSystemManager::Main().RemoveEvent(&gameObject());
    // The step leaves the queue before it runs, so a call to NextTeachStep from within it would
    // find the following step in front.
    std::function<void()> step = std::move(teachStep.front());
    teachStep.pop_front();
    stepFrames_.push_back(Engine::Current().time.frameCount);
    Log::Info("tutorial step " + std::to_string(stepsRun()));
    step();
}

void TeachGameController::ShowChild(int n) {
    GameObject* markers = show.get();
    if (!markers) return;
    // Child n is shown and the rest are hidden; a number that matches no child, such as -1, hides
    // them all.
    for (int i = 0; i < markers->transform().childCount(); ++i)
        markers->transform().GetChild(i).gameObject().SetActive(i == n);
}

void TeachGameController::SetTriggerListen(int n) {
    // At most one zone is armed, and -1 matches no index and disarms them all.
    for (size_t i = 0; i < armed_.size(); ++i) armed_[i] = static_cast<int>(i) == n;
}

void TeachGameController::RunStep(const TeachStep& step) {
    if (step.action == TeachStepAction::OpenFuelHelp) EventSystemManager::Main().Send(tutorial_events::kFuelHelp);
    if (step.action == TeachStepAction::PackageInHand) PutPackageInHand();
    // kKeepMarker leaves the markers as the step before set them.
    if (step.marker != TeachStep::kKeepMarker) ShowChild(step.marker);
    if (TeachGameCanvasController* hud = teachGameCanvasController.get()) {
        hud->SetTeachTexture(step.picture);
        hud->ChangePlayerMoveMode(step.mode);
        hud->stopJump = step.jumpLocked;
        hud->stopTake = step.grabLocked;
    }
    // A zone takes precedence over an event. The zone index is tested against 0 because 0 is a
    // valid zone.
    if (step.zone >= 0) {
        SetTriggerListen(step.zone);
    } else if (step.event) {
        EventSystemManager::Main().AddEvent(&gameObject(), step.event, [this] { NextTeachStep(); });
        // Comparing through string_view compares the text; two plain char pointers would be
        // compared by address.
        if (std::string_view(step.event) == vehicle_events::kFuelEmpty) EndIfTankDry();
    }
}

// A tank already dry (the lever was pushed before this step) never runs out again: the step is
// over, at the end of the frame, unless something else has ended it by then.
void TeachGameController::EndIfTankDry() {
    const CarController* car = CarController::Main;
    if (!car || car->fuelNumber > 0) return;
    // The number tells whether this step is still the current one. If it was 5 and an event has
    // since started step 6, the callback does nothing instead of cutting step 6 short.
    const int step = stepsRun();
    UnitManager::Main().Wait([self = Ref<TeachGameController>(this), step] {
        TeachGameController* c = self.get();
        if (c && c->stepsRun() == step) c->NextTeachStep();
    });
}

// Outside the vehicle with its shell shown, by the station, the repair package in hand.
void TeachGameController::PutPackageInHand() {
    auto& bus = EventSystemManager::Main();
    bus.Send(vehicle_events::kSetShellOpen);
    if (CameraController* camera = CameraController::Main)
        camera->SetEndPos({kCameraEnd[0], kCameraEnd[1], kCameraEnd[2]});
    if (PlayerController* driver = PlayerController::Main) {
        // Detached first, so that he stays at the place set next and is not carried along by a
        // former parent.
        driver->transform().SetParent(nullptr);
        driver->transform().SetPosition({kDriverEnd[0], kDriverEnd[1], kDriverEnd[2]});
        bus.Send(level_events::kRepairToolToHand);
        driver->isTakeMatter = true;
    }
}

void RegisterTeachGameController() {
    RegisterComponent<TeachGameController>(
        "TeachGameController", {Field("teachGameCanvasController", &TeachGameController::teachGameCanvasController)});
}

}  // namespace rumbler
