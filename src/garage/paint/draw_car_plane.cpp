/*
 * Passes the painting tab's commands to the shells, found once as children and held in two lists
 * indexed by vehicle variant. A colour change, opening and closing reach the layers of all shells,
 * while undo, clear and save go to the shell at openCar alone. The public methods fill the lists
 * on first use, so they may be called before Init.
 */
#include "garage/paint/draw_car_plane.h"

#include "garage/house/house_plane.h"
#include "garage/paint/painting_graffiti.h"
#include "garage/paint/save_graffiti.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"

namespace rumbler {

void DrawCarPlane::Init(HousePlane& owner) {
    housePlane = &owner;
    EnsureInit();
}

void DrawCarPlane::EnsureInit() {
    if (isInit) return;
    isInit = true;
    for (auto& shell : transform().children()) {
        // The two lists grow together, a missing component leaving an empty entry, so an index
        // means the same shell in both. The rumbler:: prefix is needed because the method
        // SaveGraffiti hides the class name here.
        showCar.emplace_back(shell->GetComponent<rumbler::SaveGraffiti>());
        auto& layers = shell->transform().children();
        drawCar.emplace_back(layers.empty() ? nullptr : layers.front()->GetComponent<PaintingGraffiti>());
    }
}

void DrawCarPlane::ChangeShowCar(int number) {
    EnsureInit();
    openCar = number;
    HousePlane::OpenChild(gameObject(), number);
}

void DrawCarPlane::ShowLayers(bool shown) {
    EnsureInit();
    // Activating a layer makes it load the last saved painting again, so unsaved strokes are gone
    // after closing and reopening.
    for (const Ref<PaintingGraffiti>& layer : drawCar)
        if (PaintingGraffiti* p = layer.get()) p->gameObject().SetActive(shown);
}

void DrawCarPlane::OpenDraw() {
    ShowLayers(true);
}
void DrawCarPlane::CloseDraw() {
    ShowLayers(false);
}

void DrawCarPlane::ChangeColor(Color color) {
    EnsureInit();
    for (const Ref<PaintingGraffiti>& layer : drawCar)
        if (PaintingGraffiti* p = layer.get()) p->color = color;
}

PaintingGraffiti* DrawCarPlane::openLayer() {
    EnsureInit();
    if (openCar < 0 || static_cast<size_t>(openCar) >= drawCar.size()) return nullptr;
    PaintingGraffiti* layer = drawCar[static_cast<size_t>(openCar)].get();
    return layer && layer->gameObject().activeInHierarchy() ? layer : nullptr;
}

void DrawCarPlane::Revocation() {
    EnsureInit();
    if (openCar >= 0 && static_cast<size_t>(openCar) < drawCar.size())
        if (PaintingGraffiti* p = drawCar[static_cast<size_t>(openCar)].get()) p->Revocation();
}

void DrawCarPlane::ClearAll() {
    EnsureInit();
    if (openCar >= 0 && static_cast<size_t>(openCar) < drawCar.size())
        if (PaintingGraffiti* p = drawCar[static_cast<size_t>(openCar)].get()) p->ClearAll();
}

void DrawCarPlane::SaveGraffiti() {
    EnsureInit();
    if (openCar >= 0 && static_cast<size_t>(openCar) < showCar.size())
        if (rumbler::SaveGraffiti* s = showCar[static_cast<size_t>(openCar)].get()) s->Save();
}

void RegisterDrawCarPlane() {
    RegisterComponent<DrawCarPlane>("DrawCarPlane");
}

}  // namespace rumbler
