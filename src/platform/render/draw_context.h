#pragma once
#include <SDL.h>

#include <array>
#include <vector>

#include "platform/render/camera_view.h"
#include "platform/render/polygon_clip.h"

namespace rumbler {

class RenderDevice;
class Texture;

// A quad in world space, corners counter-clockwise from the bottom-left.
using WorldQuad = std::array<Vec2, 4>;

// What a renderer draws with while one camera renders: the device, the camera's mapping and
// the masks in view. All positions given here are world units.
struct DrawContext {
    RenderDevice& device;
    CameraView view;
    std::vector<WorldQuad> masks;
    int drawCalls = 0;

    // A texture (nullptr = flat colour) on a convex polygon. UVs are 0..1 with v down, as
    // textures are stored. `insideMask` keeps only what lies inside a mask (nothing without masks).
    void Polygon(Texture* texture, const std::vector<ClipVertex>& polygon, bool insideMask);
    // Triangles sharing vertices (meshes, lines, particles): three indices each.
    void Triangles(Texture* texture, const std::vector<ClipVertex>& vertices, const std::vector<int>& indices,
                   bool insideMask);
    // A texture region on a quad (sprites): uv corners match the quad's corners.
    void Quad(Texture* texture, const WorldQuad& corners, const WorldQuad& uv, Color tint, bool insideMask);

  private:
    // Draws an unrotated quad as a rectangle copy; false when the quad is rotated or sheared.
    bool AxisAlignedCopy(Texture* texture, const WorldQuad& corners, const WorldQuad& uv, Color tint);
    // Cuts a picture drawn far larger than the screen (a dimming sheet scaled to cover any zoom) to
    // the whole texels that reach into the clip, placed where they fall in the whole picture, so
    // only that part is resampled and drawn. false when nothing of it shows.
    bool CropToClip(SDL_Rect& src, SDL_FRect& dst, bool flipX, bool flipY);
    // A rotated rectangle as a turned copy (device corners a b c d); false when sheared or mirrored.
    bool RotatedCopy(Texture* texture, Vec2 a, Vec2 b, Vec2 c, Vec2 d, const WorldQuad& uv, Color tint);
};

}  // namespace rumbler
