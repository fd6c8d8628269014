/*
 * Supplies a canvas's scale and finds the canvas that owns an object. Awake prepares the object
 * and enters it in the engine-wide CanvasList, which painting reads; OnDestroy takes it out.
 */
#include "platform/ui/canvas.h"

#include "platform/app/engine.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_install.h"

namespace rumbler {

float Canvas::ScaleFactor() const {
    auto* scaler = gameObject().GetComponent<CanvasScaler>();
    float s = scaler && scaler->enabled() ? scaler->ScaleFactorFor(ScreenSize()) : 1.f;
    // A disabled scaler counts as none, and a zero, negative or NaN factor becomes 1, because Size
    // divides by the result.
    return s > 0 ? s : 1.f;
}

Vec2 Canvas::ScreenSize() {
    return Engine::Current().input.screenSize();
}

Canvas* Canvas::RootCanvasOf(const GameObject& object) {
    Canvas* found = nullptr;
    // The walk goes on after a hit, so the last canvas found is the outermost.
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) found = c;
    return found;
}

void Canvas::Awake() {
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
    InstallUi(Engine::Current());
    Engine::Current().System<CanvasList>().all.push_back(this);
}

void Canvas::OnDestroy() {
    // The list holds raw pointers; a canvas left in it would dangle.
    if (auto* list = Engine::Current().FindSystem<CanvasList>()) std::erase(list->all, this);
}

void RegisterCanvas() {
    RegisterComponent<Canvas>("Canvas", {Field("sortingOrder", &Canvas::sortingOrder)});
}

}  // namespace rumbler
