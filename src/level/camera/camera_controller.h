#pragma once
#include "platform/math/vec.h"
#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class Camera;
class GameObject;
class PlayerController;
class ParticleSystem;
class Rain;
class ScreenTint;
class Transform;

// The driving level's camera: follows the vehicle while the driver is aboard, frames vehicle
// and driver when he walks outside, steps its zoom on the HUD's buttons and carries the
// weather (rain and darkening, lightning flash and shake, wind) and the win particles.
class CameraController : public Component {
  public:
    static inline CameraController* Main = nullptr;

    Vec3 nextPos;
    float nextSize = 0;
    Ref<Camera> camera;
    int minSize = 8;
    int maxSize = 20;
    bool isSetInCar = false;
    Vec3 carPos;
    Vec3 playerPos;
    Ref<Rain> rainScript;
    Ref<ParticleSystem> lightning;
    Ref<ScreenTint> night;  // "Night": darkens the view while it rains
    Ref<ParticleSystem> winPar;
    Ref<ParticleSystem> windPar;
    float changeSize = 0;
    float changeSizeMax = 10;
    float orthographicSize = 0;
    float cameraSizeMoveSpeed = 0.1f;
    Ref<GameObject> nextCamera;

    void SetInCar();
    void OutTheCar();
    void SetEndPos(Vec3 pos);
    void SizeUp();
    void SizeDown();
    void ShowWinPar();
    void SetWind(bool open);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

  private:
    void FindParts();
    void ListenToEvents();
    // Where the camera heads and how large it frames, from the vehicle and the driver; aboard,
    // `lookAhead` and `speedZoom` lead and widen the view in the driving direction.
    void FollowTarget(const Transform& vehicle, PlayerController& driver, float lookAhead, float speedZoom);
    // Frames vehicle and driver while he walks outside; stops both at the largest size.
    void FrameDriverOutside(const Transform& vehicle, PlayerController& driver);
    // How much wider the view is for a vehicle driving at `speedX`: one step, with a gap between
    // the speeds that widen and narrow it so hills do not toggle it.
    float SpeedZoom(float speedX);
    bool speedZoomed_ = false;
    void MoveSize();
    // Weather on the camera (camera_weather.cpp).
    void SetRain(bool raining);
    void Strike();
};

}  // namespace rumbler
