/*
 * Gives each camera its mapping between world and pixels and finds the main camera. Awake and
 * OnDestroy keep CameraList in step with the living cameras, and main() searches that list. View
 * builds a fresh CameraView from the transform, viewport and target, and the two point conversions
 * go through it.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/app/engine.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/render/render_system.h"

namespace rumbler {

// Half size of the world-aligned box that encloses the rotated view: a half view of 8 × 5 turned
// by 90 degrees gives 5 × 8.
Vec2 CameraView::HalfExtents() const {
    Vec2 half{pixels.width / 2 / pixelsPerUnit(), halfHeight};
    float c = std::abs(std::cos(rotation * kDegToRad)), s = std::abs(std::sin(rotation * kDegToRad));
    return {half.x * c + half.y * s, half.x * s + half.y * c};
}

void Camera::Awake() {
    Engine::Current().System<CameraList>().all.push_back(this);
}

// The list holds plain pointers, so a camera must leave it before it is destroyed, or main() would
// read freed memory.
void Camera::OnDestroy() {
    if (auto* list = Engine::Current().FindSystem<CameraList>()) std::erase(list->all, this);
}

Camera* Camera::main() {
    Camera* best = nullptr;
    auto* list = Engine::Current().FindSystem<CameraList>();
    if (!list) return nullptr;
    for (Camera* cam : list->all) {
        if (!cam->isActiveAndEnabled()) continue;
        if (cam->gameObject().tag == "MainCamera") return cam;
        // The strict comparison lets the earlier camera win when depths are equal.
        if (!best || cam->depth < best->depth) best = cam;
    }
    return best;
}

CameraView Camera::View(Vec2 targetSize) const {
    // A target texture overrides the size passed in. Without one, a size that is zero or negative
    // on either side falls back to the screen's.
    if (targetTexture) targetSize = {float(targetTexture->width()), float(targetTexture->height())};
    if (targetSize.x <= 0 || targetSize.y <= 0) {
        auto* rs = Engine::Current().FindSystem<RenderSystem>();
        targetSize = rs && rs->device() ? rs->screenSize() : Engine::Current().input.screenSize();
    }
    CameraView v;
    v.center = transform().position().xy();
    v.rotation = transform().rotation();
    // The lower bounds here and on the viewport's height keep the scale between pixels and units
    // finite and above zero.
    v.halfHeight = std::max(orthographicSize, 1e-4f);
    v.targetSize = targetSize;
    v.pixels = {viewportPosition.x * targetSize.x, viewportPosition.y * targetSize.y, viewportSize.x * targetSize.x,
                std::max(viewportSize.y * targetSize.y, 1.f)};
    return v;
}

// Pixels are those of the camera's target, so with a targetTexture they count within that texture
// rather than the screen.
Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    return View().WorldToPixel(world.xy());
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    return {View().PixelToWorld(screen), transform().position().z};
}

// Does nothing when the engine has no RenderSystem.
void Camera::Render() {
    if (auto* rs = Engine::Current().FindSystem<RenderSystem>()) rs->RenderCamera(*this);
}

// targetTexture is not among these fields, so it has to be assigned in code.
void RegisterCamera() {
    RegisterComponent<Camera>(
        "Camera",
        {Field("orthographicSize", &Camera::orthographicSize), Field("viewportPosition", &Camera::viewportPosition),
         Field("viewportSize", &Camera::viewportSize), Field("backgroundColor", &Camera::backgroundColor),
         Field("clearBackground", &Camera::clearBackground), Field("depth", &Camera::depth),
         Field("cullingMask", &Camera::cullingMask)});
}

}  // namespace rumbler
