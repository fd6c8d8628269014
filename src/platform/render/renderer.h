#pragma once
#include <vector>

#include "platform/objects/component.h"
#include "platform/objects/component_registry.h"
#include "platform/render/art_library.h"

namespace rumbler {

struct DrawContext;

// A component that draws into the world. Drawn in ascending sortingOrder, then farther z first
// (larger z is farther), then in creation order.
class Renderer : public Component {
  public:
    Renderer();
    int sortingOrder = 0;

    virtual void Draw(DrawContext& context) = 0;
    // World-space bounding box, for culling; false = unknown, always drawn.
    virtual bool WorldBounds(Vec2& /*min*/, Vec2& /*max*/) const { return false; }
    // Adds the art its next Draw would rasterise at `pixelsPerUnit` (screen pixels a world unit),
    // so the frame can rasterise it all at once beforehand.
    virtual void WantArt(float /*pixelsPerUnit*/, std::vector<ArtLibrary::Request>& /*out*/) const {}
    unsigned long long creationIndex() const { return creationIndex_; }

  private:
    unsigned long long creationIndex_;
};

// The fields every renderer type registers.
template <class T>
std::vector<FieldInfo> RendererFields(std::vector<FieldInfo> own) {
    own.insert(own.begin(), Field<T, int>("sortingOrder", &T::sortingOrder));
    return own;
}

}  // namespace rumbler
