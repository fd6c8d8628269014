/*
 * Draws a mesh, textured or in flat colour, by turning its lists into vertices and indices for
 * DrawContext. Draw resolves the texture, transforms and tints each vertex, drops unusable
 * triangles and then tiles textured ones. Mesh lists may disagree in length, so missing entries
 * get defaults.
 */
#include "platform/render/mesh_renderer.h"

#include <algorithm>

#include "platform/objects/game_object.h"
#include "platform/render/art_library.h"
#include "platform/render/draw_context.h"
#include "platform/render/uv_tiling.h"

namespace rumbler {

void MeshRenderer::Draw(DrawContext& context) {
    size_t n = mesh.vertices.size();
    if (n == 0 || mesh.triangles.size() < 3) return;
    // The art is looked up again only when the name changes. The name is stored before loading, so
    // a load that returned nothing is not repeated on each draw.
    if (loadedName_ != texture) {
        loadedName_ = texture;
        loaded_ = texture.empty() ? nullptr : ArtLibrary::Get().Load(texture).texture;
    }
    Texture* tex = textureOverride ? textureOverride.get() : loaded_.get();
    std::vector<ClipVertex> vertices(n);
    for (size_t i = 0; i < n; ++i) {
        // Mesh v points up, so it is flipped here: 0.25 becomes 0.75.
        Vec2 uv = i < mesh.uv.size() ? Vec2{mesh.uv[i].x, 1 - mesh.uv[i].y} : Vec2{};
        Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::White();
        vertices[i] = {transform().TransformPoint(mesh.vertices[i]),
                       uv,
                       {c.r * color.r, c.g * color.g, c.b * color.b, c.a * color.a}};
    }
    std::vector<int> indices;
    indices.reserve(mesh.triangles.size());
    // The bound i + 2 ignores one or two leftover indices at the end of the list.
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        // Reading a mesh from scene data does not compare indices with the vertex count, so
        // triangles pointing outside the list are left out here.
        bool valid = std::all_of(mesh.triangles.begin() + long(i), mesh.triangles.begin() + long(i) + 3,
                                 [n](int v) { return v >= 0 && size_t(v) < n; });
        if (valid)
            indices.insert(indices.end(), mesh.triangles.begin() + long(i), mesh.triangles.begin() + long(i) + 3);
    }
    if (tex) TileAlongU(vertices, indices);
    context.Triangles(tex, vertices, indices, false);
}

bool MeshRenderer::WorldBounds(Vec2& min, Vec2& max) const {
    // Without vertices, `min` and `max` stay unwritten, so the caller must heed the result.
    if (mesh.vertices.empty()) return false;
    min = max = transform().TransformPoint(mesh.vertices[0]);
    for (Vec2 v : mesh.vertices) {
        Vec2 p = transform().TransformPoint(v);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return true;
}

void RegisterMeshRenderer() {
    RegisterComponent<MeshRenderer>(
        "MeshRenderer",
        RendererFields<MeshRenderer>({Field("texture", &MeshRenderer::texture), Field("color", &MeshRenderer::color),
                                      Field("mesh", &MeshRenderer::mesh)}));
}

}  // namespace rumbler
