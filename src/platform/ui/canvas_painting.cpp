/*
 * Paints canvases by a depth-first walk that carries the alpha down and nests clip rects.
 * CanvasesInPaintOrder picks and sorts the roots, then PaintCanvas walks each tree.
 */
#include "platform/ui/canvas_painting.h"

#include <algorithm>

#include "platform/app/engine.h"
#include "platform/objects/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"

namespace rumbler {

namespace {

// Only this object's own groups, since PaintTree already passes in the product from above; using
// ChainAlpha here would count the ancestors twice.
float GroupAlpha(const GameObject& object) {
    float a = 1;
    for (auto* g : object.GetComponents<CanvasGroup>())
        if (g->enabled()) a *= g->alpha;
    return a;
}

const RectMask* EnabledMask(const GameObject& object) {
    for (auto* m : object.GetComponents<RectMask>())
        if (m->enabled()) return m;
    return nullptr;
}

void PaintTree(const GameObject& object, float parentAlpha, ScreenPainter& painter) {
    if (!object.activeInHierarchy()) return;
    float alpha = parentAlpha * GroupAlpha(object);
    // Nothing below a fully transparent group can show.
    if (alpha <= 0) return;
    const RectMask* mask = EnabledMask(object);
    // Null when there is no mask or it is another kind of RectMask, and the object then paints its
    // graphics. A Mask with showMaskGraphic off hides only those graphics; it still clips, and
    // children still paint.
    auto* shown = dynamic_cast<const Mask*>(mask);
    if (!shown || shown->showMaskGraphic)
        for (auto* g : object.GetComponents<Graphic>())
            if (g->enabled()) g->Paint(painter, alpha);
    auto* rt = object.GetComponent<RectTransform>();
    bool clip = mask && rt;
    // Pushed after the object's own graphics, so the mask limits only its children. Each push
    // needs its pop below, or siblings painted later would be clipped too.
    if (clip) painter.PushClip(rt->GetScreenRect());
    for (auto& child : object.transform().children()) PaintTree(*child, alpha, painter);
    if (clip) painter.PopClip();
}

}  // namespace

std::vector<Canvas*> CanvasesInPaintOrder(const World& world) {
    std::vector<Canvas*> out;
    (void)world;  // every canvas lives in the current engine's world
    // A canvas nested in another is skipped here and painted as part of its root's tree, where its
    // sortingOrder plays no role. This holds under a disabled root too, so neither is listed.
    if (auto* list = Engine::Current().FindSystem<CanvasList>())
        for (Canvas* c : list->all)
            if (c->enabled() && c->gameObject().activeInHierarchy() && Canvas::RootCanvasOf(c->gameObject()) == c)
                out.push_back(c);
    // Stable, so canvases with equal orders keep their places from the list.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void PaintCanvas(const Canvas& canvas, ScreenPainter& painter) {
    PaintTree(canvas.gameObject(), 1, painter);
}

void PaintCanvases(const World& world, ScreenPainter& painter) {
    for (Canvas* c : CanvasesInPaintOrder(world)) PaintCanvas(*c, painter);
}

}  // namespace rumbler
