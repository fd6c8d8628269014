// "EngineTest": a small scene built in code that shows every kind of world drawing and text,
// used as the first scene until game scenes exist and for screenshot checks.
#include <cmath>

#include "platform/app/app_hooks.h"
#include "platform/app/engine.h"
#include "platform/objects/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/screen_overlays.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/world_text.h"

namespace rumbler {

namespace {

// Ties a screen overlay to a scene object: when the object is destroyed the painter is removed
// from ScreenOverlays, which is not part of the scene's world. id must be the value that Add
// returned for that painter.
struct OverlayOwner : Component {
    int id = 0;
    void OnDestroy() override { Engine::Current().System<ScreenOverlays>().Remove(id); }
};

// Returns the renderer so that a caller can go on to set colour, flip or mask, or reach the
// transform through it to replace the even scale set here.
SpriteRenderer& AddSprite(World& world, const char* name, const char* art, Vec3 at, float scale, int order) {
    GameObject& o = world.CreateObject(name);
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalScale({scale, scale, 1});
    auto& r = o.AddComponent<SpriteRenderer>();
    r.sprite = art;
    r.sortingOrder = order;
    return r;
}

// A sagging rope between two posts as a textured strip.
void AddRope(World& world) {
    GameObject& o = world.CreateObject("Rope");
    auto& mesh = o.AddComponent<MeshRenderer>();
    mesh.texture = "engine/rope";
    mesh.sortingOrder = 3;
    constexpr int kSegments = 24;
    Vec2 from{-7.5f, 0.6f}, to{-2.5f, 1.4f};
    // 24 segments need 25 pairs of vertices, hence <=. Each pair is the rope's upper and lower
    // edge, 0.16 units apart.
    for (int i = 0; i <= kSegments; ++i) {
        float t = float(i) / kSegments;
        // The sine is 0 at both posts and 1 midway, so the sag is deepest there: at t = 0.5 the
        // straight line is at (-5, 1.0) and the rope at (-5, -0.2).
        Vec2 p = Lerp(from, to, t) + Vec2{0, -1.2f * std::sin(t * 3.14159f)};
        mesh.mesh.vertices.push_back(p + Vec2{0, 0.08f});
        mesh.mesh.vertices.push_back(p - Vec2{0, 0.08f});
        // u follows t, so the texture spans the rope once from post to post, with v 1 along the
        // upper edge and 0 along the lower.
        mesh.mesh.uv.push_back({t, 1});
        mesh.mesh.uv.push_back({t, 0});
        if (i > 0) {
            // The upper vertex of the pair before this one: for i = 1 the triangles are 0 1 2 and
            // 1 3 2, both counter-clockwise. The first pair has none before it and adds no
            // triangles.
            int a = i * 2 - 2;
            mesh.mesh.triangles.insert(mesh.mesh.triangles.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
        }
    }
}

void BuildEngineTest(World& world, const std::string&) {
    GameObject& cam = world.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    auto& camera = cam.AddComponent<Camera>();
    camera.orthographicSize = 5;
    camera.backgroundColor = {0.55f, 0.82f, 0.98f, 1};

    // The sun and clouds share sorting order 0 and differ in depth only, z 5 against 4; from the
    // hills to the car the order rises as z falls.
    AddSprite(world, "Sun", "engine/sun", {6, 3, 5}, 1.2f, 0);
    AddSprite(world, "Cloud", "engine/cloud", {-4, 3.4f, 4}, 1.1f, 0);
    AddSprite(world, "Cloud2", "engine/cloud", {2.5f, 3.8f, 4}, 0.7f, 0);
    auto& back = AddSprite(world, "HillBack", "engine/hill", {0, -2.6f, 2}, 1, 1);
    back.color = {0.8f, 0.9f, 0.95f, 1};
    // AddSprite gives both axes one scale, so the uneven stretch of the hills has to be set after
    // it.
    back.transform().SetLocalScale({2.6f, 1.4f, 1});
    back.flipX = true;
    AddSprite(world, "HillFront", "engine/hill", {0, -4.4f, 1}, 1, 2).transform().SetLocalScale({2.4f, 1.1f, 1});
    AddSprite(world, "Car", "engine/car", {1.5f, -2.9f, 0}, 1.2f, 5);

    // A striped card seen through a rounded window: the stripes are clipped to the mask.
    GameObject& mask = world.CreateObject("Window");
    mask.transform().SetLocalPosition({-5.5f, 2.6f, 0});
    mask.transform().SetLocalRotation(12);
    mask.AddComponent<SpriteMask>().sprite = "engine/window";
    // The card is neither centred on the window nor turned with it, so the visible part has the
    // window's 12-degree tilt while the stripes keep their own direction.
    AddSprite(world, "Stripes", "engine/stripes", {-5.0f, 2.2f, 0}, 1.0f, 6).maskInteraction =
        MaskInteraction::VisibleInsideMask;

    AddRope(world);

    GameObject& road = world.CreateObject("Road");
    auto& line = road.AddComponent<LineRenderer>();
    line.points = {{-9, -4.4f}, {-3, -4.0f}, {2, -4.3f}, {9, -3.9f}};
    line.width = 0.18f;
    line.color = {0.98f, 0.96f, 0.85f, 1};
    line.sortingOrder = 4;

    GameObject& smoke = world.CreateObject("Smoke");
    smoke.transform().SetLocalPosition({-0.3f, -3.0f, 0});
    auto& puffs = smoke.AddComponent<ParticleSystem>();
    puffs.direction = 150;
    puffs.spread = 20;
    puffs.startSpeed = {0.8f, 1.4f};
    puffs.startSize = {0.35f, 0.6f};
    puffs.endSizeFactor = 2.2f;
    puffs.startColor = {0.95f, 0.95f, 1, 0.9f};
    // Alpha goes from 0.9 to 0, so a puff fades away instead of vanishing while still visible.
    puffs.endColor = {0.85f, 0.88f, 0.95f, 0};
    puffs.emissionRate = 14;
    puffs.gravity = {0, 0.3f};
    puffs.sortingOrder = 4;

    GameObject& label = world.CreateObject("Label");
    label.transform().SetLocalPosition({1.5f, -1.3f, 0});
    auto& text = label.AddComponent<WorldText>();
    text.text = "<b>Rumbler</b>";
    text.fontSize = 0.45f;
    text.color = {0.75f, 0.2f, 0.2f, 1};
    text.sortingOrder = 7;

    auto& overlays = Engine::Current().System<ScreenOverlays>();
    // The painter captures nothing, so it can be called long after this function has returned.
    int id = overlays.Add(ScreenOverlays::kCanvasLayer, [](ScreenPainter& p) {
        Vec2 s = p.screenSize();
        float k = s.y / 1080;  // laid out for 1080 pixels high
        // Worked out from the screen size at each call, so the banner follows a change of size. At
        // 1920 by 1080, k is 1 and the banner starts at (440, 910); its top edge, at 1030, lies 50
        // pixels below the screen's.
        ScreenRect banner{s.x / 2 - 520 * k, s.y - 170 * k, 1040 * k, 120 * k};
        p.FillRect(banner, {1, 1, 1, 0.75f});
        TextStyle style;
        style.fontSize = 64 * k;
        style.color = {0.2f, 0.3f, 0.55f, 1};
        p.DrawText("你好，小司机！ <color=#ff7a00>Hello, driver!</color>", banner, style);
    });
    // The painter leaves with the scene.
    world.CreateObject("Overlay").AddComponent<OverlayOwner>().id = id;
}

}  // namespace

// Enters the builder under its name without building anything. It has to run before the scene is
// looked up, as BuildEngineTest is local to this source and can be reached through the table
// alone.
void RegisterEngineTestScene() {
    AppHooks::Get().codeScenes["EngineTest"] = BuildEngineTest;
}

}  // namespace rumbler
