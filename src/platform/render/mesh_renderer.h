#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace rumbler {

// Triangles in the local space of the object that draws them.
struct Mesh {
    std::vector<Vec2> vertices;   // local units
    std::vector<int> triangles;   // three vertex indices each
    std::vector<Vec2> uv;         // 0..1, v up; empty = no texture coordinates
    std::vector<Color> colors;    // per vertex; empty = white
    void Clear() { vertices.clear(), triangles.clear(), uv.clear(), colors.clear(); }
};

// Draws a mesh with a texture (art name, or one set from code) or a flat colour.
class MeshRenderer : public Renderer {
public:
    Mesh mesh;
    std::string texture;  // art name; empty = flat colour
    Color color = Color::White();
    std::shared_ptr<Texture> textureOverride;  // set from code, wins over `texture`

    void Draw(DrawContext& context) override;
    bool WorldBounds(Vec2& min, Vec2& max) const override;

private:
    std::shared_ptr<Texture> loaded_;
    std::string loadedName_;
};

}  // namespace rumbler
