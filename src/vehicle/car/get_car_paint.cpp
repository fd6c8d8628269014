/*
 * Lays a saved painting over a vehicle shell and keeps the two equally transparent. Start loads
 * the picture once through the texture store, and LateUpdate then follows the parent's alpha,
 * which is what the fade in CarController::SetShell changes.
 */
#include "vehicle/car/get_car_paint.h"

#include "core/textures/texture_manager.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/render/sprite_renderer.h"

namespace rumbler {

void GetCarPaint::Start() {
    SpriteRenderer* renderer = gameObject().GetComponent<SpriteRenderer>();
    if (!renderer || getName.empty()) return;
    TextureManager& store = TextureManager::Main();
    if (auto painting = store.ReadTextureChecked(getName, width, height))
        renderer->SetSprite(store.GetSprite(painting));
}

// Only alpha is copied, so the painting keeps its own tint. Without a parent sprite its alpha
// stays as it was.
void GetCarPaint::LateUpdate() {
    SpriteRenderer* renderer = gameObject().GetComponent<SpriteRenderer>();
    GameObject* shell = gameObject().parent();
    SpriteRenderer* under = shell ? shell->GetComponent<SpriteRenderer>() : nullptr;
    if (renderer && under) renderer->color.a = under->color.a;
}

void RegisterGetCarPaint() {
    RegisterComponent<GetCarPaint>("GetCarPaint",
                                   {Field("getName", &GetCarPaint::getName), Field("width", &GetCarPaint::width),
                                    Field("height", &GetCarPaint::height)});
}

}  // namespace rumbler
