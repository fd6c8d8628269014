#include "level/camera/camera_controller.h"

#include <algorithm>
#include <cmath>

#include "core/events/event_system_manager.h"
#include "level/level_events.h"
#include "platform/effects/rain.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/screen_tint.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/driver/player_controller.h"
#include "vehicle/propulsion/drive_controller.h"
#include "vehicle/vehicle_events.h"

namespace rumbler {

namespace {
// Children found by path, declared with the registration at the end of the file.
constexpr const char* kViewCamera = "Camera";
}  // namespace

namespace {

// Zoomed out this far with the driver aboard, the shell opens to show the interior.
constexpr float kShellOpenStep = 3;
constexpr float kMinChangeSize = -4;
// Share of the distance to the target the camera covers per physics step.
constexpr float kFollowFactor = 0.1f;
// Framing size per unit between vehicle and driver.
constexpr float kSizePerDistance = 0.35f;
// On board, the view leads the vehicle by its speed times kLookAheadSeconds, up to kMaxLookAhead
// world units, and above kZoomOutSpeed widens by kSpeedZoom until the vehicle slows below
// kZoomInSpeed: at full speed (about 10.5 units a second) the road shows some 21 units ahead of the
// vehicle's front, two seconds of driving, so a child sees the goal sign and the station in time to
// brake. The widening is one step, not a size that follows the speed: every size change redraws
// the pictures at a new scale, which a size changing on every frame would make slow.
constexpr float kLookAheadSeconds = 0.9f;
constexpr float kMaxLookAhead = 10.f;
constexpr float kSpeedZoom = 3.f;
constexpr float kZoomOutSpeed = 6.f;
constexpr float kZoomInSpeed = 3.f;

float DrivingSpeedX(const DriveController& drive) {
    const Rigidbody* body = drive.mainRig.get();
    return body ? body->velocity().x : 0.f;
}

float LookAhead(float speedX) {
    return std::clamp(speedX * kLookAheadSeconds, -kMaxLookAhead, kMaxLookAhead);
}

}  // namespace

void CameraController::Awake() {
    Main = this;
    FindParts();
    ListenToEvents();
}

void CameraController::OnDestroy() {
    if (Main == this) Main = nullptr;
}

// Every part but the camera is optional: a scene without an effect simply does without it.
void CameraController::FindParts() {
    camera = gameObject().GetComponent<Camera>();
    rainScript = gameObject().ComponentAt<Rain>("RainPrefab2D");
    lightning = gameObject().ComponentAt<ParticleSystem>(vehicle_events::kLightning);
    winPar = gameObject().ComponentAt<ParticleSystem>("winPar");
    windPar = gameObject().ComponentAt<ParticleSystem>("Wind");
    night = gameObject().ComponentAt<ScreenTint>("Night");
    nextCamera = gameObject().Find(kViewCamera);
}

void CameraController::ListenToEvents() {
    auto& bus = EventSystemManager::Main();
    GameObject* host = &gameObject();
    bus.AddEvent(host, level_events::kRainStart, [this] { SetRain(true); });
    bus.AddEvent(host, level_events::kRainEnd, [this] { SetRain(false); });
    bus.AddEvent(host, vehicle_events::kLightning, [this] { Strike(); });
    bus.AddEvent(host, vehicle_events::kResetCameraSize, [this] { changeSize = 0; });
}

void CameraController::Start() {
    nextPos = transform().position();
    nextSize = static_cast<float>(minSize);
    if (Camera* cam = camera.get()) orthographicSize = cam->orthographicSize;
}

void CameraController::FixedUpdate() {
    if (isSetInCar) return;
    DriveController* drive = DriveController::Main;
    PlayerController* driver = PlayerController::Main;
    if (!drive || !driver) return;
    const float speedX = DrivingSpeedX(*drive);
    FollowTarget(drive->transform(), *driver, LookAhead(speedX), SpeedZoom(speedX));
    MoveSize();
    transform().SetPosition(Lerp(transform().position(), nextPos, kFollowFactor));
}

float CameraController::SpeedZoom(float speedX) {
    const float speed = std::abs(speedX);
    if (speed > kZoomOutSpeed)
        speedZoomed_ = true;
    else if (speed < kZoomInSpeed)
        speedZoomed_ = false;
    return speedZoomed_ ? kSpeedZoom : 0.f;
}

void CameraController::FollowTarget(const Transform& vehicle, PlayerController& driver, float lookAhead,
                                    float speedZoom) {
    const Vec3 vehiclePos = vehicle.position();
    if (driver.inCar) {
        nextPos.x = vehiclePos.x + lookAhead;
        nextSize = static_cast<float>(minSize) + speedZoom;
    } else {
        FrameDriverOutside(vehicle, driver);
    }
    // The view's lower edge keeps its height above the vehicle while the view grows.
    nextPos.y = vehiclePos.y + (nextSize - static_cast<float>(minSize)) + changeSize;
    nextPos.z = transform().position().z;
}

void CameraController::FrameDriverOutside(const Transform& vehicle, PlayerController& driver) {
    const Vec3 vehiclePos = vehicle.position();
    carPos = {vehiclePos.x, vehiclePos.y, 0};
    playerPos = driver.getPos();
    const float distance = (playerPos - carPos).Length();
    const float above = std::max(playerPos.y - carPos.y, 0.f);
    nextSize = std::max(above + kSizePerDistance * distance, static_cast<float>(minSize));
    if (nextSize >= static_cast<float>(maxSize)) {
        if (CarController* car = CarController::Main) car->StopCar();
        driver.SetMoveStop();
        nextSize = static_cast<float>(maxSize);
    } else {
        driver.ReleaseMoveStop();
    }
    nextPos.x = (carPos.x + playerPos.x) / 2;
    nextPos.y = (carPos.y + playerPos.y) / 2;
}

void CameraController::MoveSize() {
    orthographicSize = nextSize + changeSize;
    Camera* cam = camera.get();
    if (!cam) return;
    const float left = orthographicSize - cam->orthographicSize;
    cam->orthographicSize += std::clamp(left, -cameraSizeMoveSpeed, cameraSizeMoveSpeed);
}

void CameraController::SizeUp() {
    changeSize = std::min(changeSize + 1, changeSizeMax);
    PlayerController* driver = PlayerController::Main;
    if (!driver || !driver->inCar || changeSize < kShellOpenStep) return;
    EventSystemManager::Main().Send(vehicle_events::kSetShellOpen);
    driver->SetPlayerBodyOpen(false);
}

void CameraController::SizeDown() {
    changeSize = std::max(changeSize - 1, kMinChangeSize);
    PlayerController* driver = PlayerController::Main;
    if (!driver || !driver->inCar || changeSize >= kShellOpenStep) return;
    EventSystemManager::Main().Send(vehicle_events::kSetShellClose);
}

void CameraController::SetInCar() {
    isSetInCar = true;
    if (DriveController* drive = DriveController::Main) transform().SetParent(&drive->transform());
}

void CameraController::OutTheCar() {
    transform().SetParent(nullptr);
    isSetInCar = false;
}

void CameraController::SetEndPos(Vec3 pos) {
    isSetInCar = true;
    transform().SetPosition(pos);
}

void RegisterCameraController() {
    RegisterComponent<CameraController>(
        "CameraController",
        {Field("minSize", &CameraController::minSize), Field("maxSize", &CameraController::maxSize),
         Field("changeSize", &CameraController::changeSize), Field("changeSizeMax", &CameraController::changeSizeMax),
         Field("cameraSizeMoveSpeed", &CameraController::cameraSizeMoveSpeed)},
        {Optional(kViewCamera)});
}

}  // namespace rumbler
