#pragma once
// A driving level reduced to what the camera watches: the vehicle, the driver and the camera
// object with its effect children.
#include <gtest/gtest.h>

#include "level/camera/camera_controller.h"
#include "platform/effects/rain.h"
#include "platform/objects/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/screen_tint.h"
#include "platform/render/sprite_renderer.h"
#include "vehicle/car/vehicle_fixture.h"
#include "vehicle/driver/driver_fixture.h"

namespace rumbler::test {

// Builds Pim as the driver tests do.
struct PimBuilder : DriverTest {
    static GameObject& Make() { return MakePim(); }
};

inline ParticleSystem& AddParticles(GameObject& parent, const char* name) {
    auto& particles = AddChild(parent, name).AddComponent<ParticleSystem>();
    particles.playOnAwake = false;
    return particles;
}

// The camera object with every effect child; `withEffects` false leaves only the camera.
inline CameraController& MakeCameraObject(bool withEffects = true) {
    GameObject& object = GameObject::Create("Main Camera");
    object.AddComponent<Camera>();
    object.transform().SetPosition({0, 0, -10});
    if (withEffects) {
        AddChild(object, "RainPrefab2D").AddComponent<Rain>();
        AddParticles(object, "Lightning");
        AddParticles(object, "winPar");
        AddParticles(object, "Wind").gameObject().SetActive(false);
        AddChild(object, "Night").AddComponent<ScreenTint>().color = Color::Clear();
        AddChild(object, "Camera");
    }
    return object.AddComponent<CameraController>();
}

class CameraTest : public ::testing::Test {
  protected:
    VehicleFixture v;
    GameObject& pimObject = PimBuilder::Make();
    PlayerController& pim = *pimObject.GetComponent<PlayerController>();
    CameraController& cam = MakeCameraObject();
    Camera& lens = *cam.camera;

    void SetUp() override { v.Frames(1); }

    Vec3 VehiclePos() const { return v.drive.transform().position(); }
    // Puts the driver outside at `offset` from the vehicle (the height the camera follows).
    void PlaceDriverOutside(Vec2 offset) {
        pim.inCar = false;
        const Vec3 car = VehiclePos();
        pimObject.transform().SetPosition({car.x + offset.x, car.y + offset.y, 0});
        pim.groundPosY = car.y + offset.y;
    }
    // Physics steps of the camera alone, the world standing still.
    void CameraSteps(int n) {
        for (int i = 0; i < n; ++i) cam.FixedUpdate();
    }
};

}  // namespace rumbler::test
