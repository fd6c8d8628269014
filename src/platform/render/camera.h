#pragma once
#include <memory>
#include <vector>

#include "platform/app/engine_system.h"
#include "platform/objects/component.h"
#include "platform/render/camera_view.h"
#include "platform/render/texture.h"

namespace rumbler {

// An orthographic camera: shows the world around its transform's position, `orthographicSize`
// world units above and below the centre, into its viewport of the screen or into its target
// texture. Cameras draw in ascending `depth`.
class Camera : public Component {
  public:
    float orthographicSize = 5;   // half the view height, world units
    Vec2 viewportPosition{0, 0};  // bottom-left of the viewport, 0..1 of the target
    Vec2 viewportSize{1, 1};      // 0..1 of the target
    Color backgroundColor{0.53f, 0.81f, 0.95f, 1};
    bool clearBackground = true;
    float depth = 0;
    int cullingMask = -1;                          // bit per layer 0..31 that this camera draws
    std::shared_ptr<RenderTexture> targetTexture;  // nullptr = the screen

    // The first enabled camera tagged "MainCamera", else the enabled one of lowest depth.
    static Camera* main();

    // The mapping for a target of `targetSize` pixels (the screen when {0, 0}).
    CameraView View(Vec2 targetSize = {}) const;
    Vec2 WorldToScreenPoint(Vec3 world) const;   // pixels, origin bottom-left
    Vec3 ScreenToWorldPoint(Vec2 screen) const;  // z = the camera's
    // Renders this camera into its target at once.
    void Render();
    bool Draws(int layer) const { return (unsigned(cullingMask) >> unsigned(layer)) & 1u; }

    void Awake() override;
    void OnDestroy() override;
};

// Every camera of the engine in creation order: main() is asked many times a frame and must not
// search every component of the world for the few cameras.
class CameraList : public EngineSystem {
  public:
    std::vector<Camera*> all;
};

}  // namespace rumbler
