#pragma once
#include <vector>

#include "platform/math/vec.h"
#include "platform/objects/component.h"

namespace rumbler {

class World;

// Finds the elements of its canvas under a screen point. Put it on the Canvas object: a canvas
// without one takes no pointer input.
class GraphicRaycaster : public Component {
  public:
    // Objects with an enabled raycastTarget graphic whose rect holds `screenPixel`, topmost
    // (painted last) first. Inactive objects, subtrees of groups that do not block raycasts and
    // the parts of masked children outside their mask are skipped.
    std::vector<GameObject*> RaycastAll(Vec2 screenPixel) const;
    // The first of RaycastAll, found without collecting the others.
    GameObject* RaycastTopmost(Vec2 screenPixel) const;
};

// The hits of every canvas with a ray caster, topmost first: canvases of higher sortingOrder
// before lower ones.
std::vector<GameObject*> RaycastAllCanvases(const World& world, Vec2 screenPixel);
// The first of RaycastAllCanvases, or nullptr.
GameObject* RaycastTopmostOfCanvases(const World& world, Vec2 screenPixel);

}  // namespace rumbler
