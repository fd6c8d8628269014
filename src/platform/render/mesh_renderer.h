#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace rumbler {

// Triangles in the local space of the object that draws them.
struct Mesh {
    std::vector<Vec2> vertices;  // local units
    std::vector<int> triangles;  // three vertex indices each
    std::vector<Vec2> uv;        // 0..1, v up; empty = no texture coordinates
    std::vector<Color> colors;   // per vertex; empty = white
    void Clear() { vertices.clear(), triangles.clear(), uv.clear(), colors.clear(); }
};

}  // namespace rumbler

#include "platform/objects/field_codec.h"

namespace rumbler {

// A mesh in scene data: {"vertices": [[x, y], …], "triangles": [0, 1, 2, …], "uv": [[u, v], …],
// "colors": ["#rrggbb", …]}; every list may be left out.
template <>
struct FieldCodec<Mesh> {
    static constexpr const char* kTypeName = "Mesh";
    static void Read(Mesh& m, const nlohmann::json& v, FieldContext& ctx, const std::string& f) {
        if (!v.is_object()) ThrowFieldType(f, "an object with vertices, triangles, uv and colors", v);
        Mesh read;
        for (auto& [key, value] : v.items()) {
            if (key == "vertices")
                FieldCodec<std::vector<Vec2>>::Read(read.vertices, value, ctx, f + ".vertices");
            else if (key == "triangles")
                FieldCodec<std::vector<int>>::Read(read.triangles, value, ctx, f + ".triangles");
            else if (key == "uv")
                FieldCodec<std::vector<Vec2>>::Read(read.uv, value, ctx, f + ".uv");
            else if (key == "colors")
                FieldCodec<std::vector<Color>>::Read(read.colors, value, ctx, f + ".colors");
            else
                throw FieldError("field \"" + f + "\" has no member \"" + key + "\"");
        }
        m = std::move(read);
    }
    static nlohmann::json Write(const Mesh& m) {
        return {{"vertices", FieldCodec<std::vector<Vec2>>::Write(m.vertices)},
                {"triangles", FieldCodec<std::vector<int>>::Write(m.triangles)},
                {"uv", FieldCodec<std::vector<Vec2>>::Write(m.uv)},
                {"colors", FieldCodec<std::vector<Color>>::Write(m.colors)}};
    }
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
