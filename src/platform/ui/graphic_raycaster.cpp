/*
 * Hit testing walks each canvas's object tree with two recursions that have to agree. CollectHits
 * gathers every hit bottom first for RaycastAll to reverse, while TopmostHit walks backwards and
 * stops at the first one. Both prune on the same three conditions, so a new condition belongs in
 * both. The free functions then visit the canvases from the last painted to the first.
 */
#include "platform/ui/graphic_raycaster.h"

#include <algorithm>

#include "platform/objects/component_registry.h"
#include "platform/objects/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_painting.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"

namespace rumbler {

namespace {

// One enabled group that lets rays through prunes the whole subtree, even if a group deeper down
// blocks them.
bool PassesThrough(const GameObject& object) {
    for (auto* g : object.GetComponents<CanvasGroup>())
        if (g->enabled() && !g->blocksRaycasts) return true;
    return false;
}

// An excluded point skips the masked object itself as well as its children. An enabled mask on an
// object without a RectTransform excludes nothing.
bool MaskExcludes(const GameObject& object, Vec2 p) {
    for (auto* m : object.GetComponents<RectMask>())
        if (m->enabled())
            if (auto* rt = object.GetComponent<RectTransform>()) return !rt->GetScreenRect().Contains(p);
    return false;
}

bool GraphicHit(const GameObject& object, Vec2 p) {
    auto* rt = object.GetComponent<RectTransform>();
    if (!rt) return false;
    for (auto* g : object.GetComponents<Graphic>())
        if (g->enabled() && g->raycastTarget && rt->ContainsScreenPoint(p)) return true;
    return false;
}

// Collects hits in paint order (bottom first).
void CollectHits(GameObject& object, Vec2 p, std::vector<GameObject*>& out) {
    if (!object.activeInHierarchy() || PassesThrough(object) || MaskExcludes(object, p)) return;
    // The object goes in before its children because they paint over it, and only once however
    // many of its graphics match.
    if (GraphicHit(object, p)) out.push_back(&object);
    for (auto& child : object.transform().children()) CollectHits(*child, p, out);
}

// The last hit in paint order: later children are painted over earlier ones and over the object.
GameObject* TopmostHit(GameObject& object, Vec2 p) {
    if (!object.activeInHierarchy() || PassesThrough(object) || MaskExcludes(object, p)) return nullptr;
    const auto& children = object.transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (GameObject* hit = TopmostHit(**it, p)) return hit;
    // Tested after the children, which lie on top. They are searched even when the point is
    // outside this object's own rect, so a child that sticks out can still be hit.
    return GraphicHit(object, p) ? &object : nullptr;
}

}  // namespace

GameObject* GraphicRaycaster::RaycastTopmost(Vec2 screenPixel) const {
    return isActiveAndEnabled() ? TopmostHit(gameObject(), screenPixel) : nullptr;
}

std::vector<GameObject*> GraphicRaycaster::RaycastAll(Vec2 screenPixel) const {
    std::vector<GameObject*> hits;
    if (!isActiveAndEnabled()) return hits;
    CollectHits(gameObject(), screenPixel, hits);
    std::reverse(hits.begin(), hits.end());
    return hits;
}

std::vector<GameObject*> RaycastAllCanvases(const World& world, Vec2 screenPixel) {
    std::vector<GameObject*> hits;
    auto canvases = CanvasesInPaintOrder(world);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        auto* caster = (*it)->gameObject().GetComponent<GraphicRaycaster>();
        if (!caster) continue;
        // Each caster's list is already topmost first, so appending canvas by canvas keeps the
        // whole list in that order.
        for (GameObject* o : caster->RaycastAll(screenPixel)) hits.push_back(o);
    }
    return hits;
}

GameObject* RaycastTopmostOfCanvases(const World& world, Vec2 screenPixel) {
    auto canvases = CanvasesInPaintOrder(world);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (auto* caster = (*it)->gameObject().GetComponent<GraphicRaycaster>())
            if (GameObject* hit = caster->RaycastTopmost(screenPixel)) return hit;
    return nullptr;
}

void RegisterGraphicRaycaster() {
    RegisterComponent<GraphicRaycaster>("GraphicRaycaster");
}

}  // namespace rumbler
