#include "level/camera/camera_backdrop.h"

#include <algorithm>

#include "platform/app/engine.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"

namespace rumbler {

void CameraBackdrop::LateUpdate() {
    // Only a drawn frame needs the picture (and its raster) sized.
    if (!Engine::Current().drawThisFrame) return;
    Camera* camera = Camera::main();
    auto* sprite = gameObject().GetComponent<SpriteRenderer>();
    if (!camera || !sprite) return;
    const Vec2 size = sprite->currentSprite().worldSize();
    if (size.x <= 0 || size.y <= 0) return;
    Vec2 screen = Engine::Current().System<RenderSystem>().screenSize();
    const float aspect = screen.y > 0 ? screen.x / screen.y : 16.f / 9.f;
    const float viewHeight = 2 * camera->orthographicSize;
    const float scale = cover * std::max(viewHeight / size.y, viewHeight * aspect / size.x);
    // The parent (the camera) is unscaled, so the local scale is the world scale.
    transform().SetLocalScale({scale, scale, 1});
}

void RegisterCameraBackdrop() {
    RegisterComponent<CameraBackdrop>("CameraBackdrop", {Field("cover", &CameraBackdrop::cover)});
}

}  // namespace rumbler
