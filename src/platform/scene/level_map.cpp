/*
 * Turns one level file into the frame and the scene of a still picture. Both entry points load the
 * level the same way and derive the frame from its ground points alone, so the pixel size from
 * PlanLevelMap matches the camera that BuildLevelMapScene sets up for the same file. The scene is
 * put together as JSON: a copy of the level's tree gains zone boxes and a start marker, a camera
 * joins it, and SceneBuild builds and activates both in one go.
 */
#include "platform/scene/level_map.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/scene/level_expand.h"
#include "platform/scene/scene_build.h"

namespace rumbler {

namespace {

using Json = nlohmann::json;

constexpr float kPixelsPerUnit = 40;
constexpr int kMaxWidth = 16000;                        // pixels; longer levels are drawn smaller
constexpr int kMaxHeight = 4320;                        // and taller ones too, so the picture stays within memory
constexpr float kMarginX = 2, kBelow = 7, kAbove = 12;  // world units around the ground

// The check for two points lets Plan use front() and back() without testing for an empty ground.
LoadedLevel Load(ContentLibrary& library, const std::string& path) {
    ErrorSink errors;  // the first error throws
    LoadedLevel level = LoadLevel(library, path, path, errors);
    if (level.layout.ground.size() < 2) throw ContentError(level.layout.displayName + ": the level has no ground");
    return level;
}

LevelMapPlan Plan(const LevelLayout& level) {
    LevelMapPlan plan;
    float low = level.ground.front().y, high = low;
    for (Vec2 p : level.ground) low = std::min(low, p.y), high = std::max(high, p.y);
    plan.min = {level.ground.front().x - kMarginX, low - kBelow};
    plan.max = {level.ground.back().x + kMarginX, high + kAbove};
    // One scale serves both axes, so the picture is not stretched. Ground from -40 to 160 is 204
    // units wide with margins and keeps 40 pixels a unit, 8160 in all; a frame 500 units wide
    // drops to 32 and fills the 16000.
    const float scale =
        std::min({kPixelsPerUnit, kMaxWidth / (plan.max.x - plan.min.x), kMaxHeight / (plan.max.y - plan.min.y)});
    plan.width = std::max(64, static_cast<int>(std::lround((plan.max.x - plan.min.x) * scale)));
    plan.height = std::max(64, static_cast<int>(std::lround((plan.max.y - plan.min.y) * scale)));
    return plan;
}

// A flat, see-through box of `size` centred on its object.
Json Overlay(const std::string& name, Vec2 size, Color color) {
    const float w = size.x / 2, h = size.y / 2;
    return {{"name", name},
            {"components",
             {{{"type", "MeshRenderer"},
               {"sortingOrder", 300},
               {"color", {color.r, color.g, color.b, color.a}},
               {"mesh", {{"vertices", {{-w, -h}, {w, -h}, {w, h}, {-w, h}}}, {"triangles", {0, 1, 2, 0, 2, 3}}}}}}}};
}

// Zones are invisible in play; the picture tints each one over its stretch of road.
void MarkZones(Json& levelTree, const LevelLayout& level) {
    for (Json& child : levelTree["children"]) {
        // The level's own objects sit here too, checked only when the scene is built.
        auto name = child.is_object() ? child.find("name") : child.end();
        if (name == child.end() || !name->is_string()) continue;
        const std::string& text = name->get_ref<const std::string&>();
        constexpr std::string_view kZone = "区域";
        size_t number = 0;
        const char* digits = text.data() + kZone.size();
        if (!text.starts_with(kZone)) continue;
        // The whole rest of the name must be a number counted from 1: "区域2" marks zones[1], while
        // "区域", "区域0" and "区域2b" are passed over.
        auto [end, ec] = std::from_chars(digits, text.data() + text.size(), number);
        if (ec != std::errc() || end != text.data() + text.size() || number == 0) continue;
        const size_t index = number - 1;
        if (index >= level.zones.size()) continue;
        const LevelZone& zone = level.zones[index];
        // Replaces whatever children the zone object had. The box is centred on that object, so a
        // zone from 40 to 60 gets one reaching 10 units to either side.
        child["children"] = Json::array({Overlay("区域图", {zone.to - zone.from, zone.height}, {0.3f, 0.5f, 1, 0.3f})});
    }
}

}  // namespace

LevelMapPlan PlanLevelMap(ContentLibrary& library, const std::string& path) {
    return Plan(Load(library, path).layout);
}

void BuildLevelMapScene(World& world, ContentLibrary& library, const std::string& path) {
    LoadedLevel level = Load(library, path);
    const LevelMapPlan plan = Plan(level.layout);
    Json tree = level.tree->json;
    // SceneBuild::Activate gives each root back its own active state, so the level has to be
    // switched on here to show.
    tree["active"] = true;
    MarkZones(tree, level.layout);
    if (level.layout.start) {
        // A start outside the ground has no height there and is marked as if the ground were at 0.
        const float x = *level.layout.start, y = level.layout.GroundAt(x).value_or(0);
        tree["children"].push_back(
            {{"name", "起点标记"},
             {"transform", {{"position", {x, y + 4}}, {"scale", 2}}},
             {"components", {{{"type", "SpriteRenderer"}, {"sprite", "station/hint_arrow"}, {"sortingOrder", 301}}}}});
    }
    const Vec2 centre = (plan.min + plan.max) * 0.5f;
    // The orthographic size is half the frame's height: flat ground at 0 gives a frame from -7 to
    // 12, a centre at 2.5 and a size of 9.5.
    Json camera = {{"name", "Main Camera"},
                   {"tag", "MainCamera"},
                   {"transform", {{"position", {centre.x, centre.y, -10}}}},
                   {"components",
                    {{{"type", "Camera"},
                      {"orthographicSize", (plan.max.y - plan.min.y) / 2},
                      {"backgroundColor", {0.62, 0.85, 1, 1}}}}}};
    auto file = std::make_shared<ContentFile>(
        ContentFile{level.tree->displayName, Json{{"objects", Json::array({camera, tree})}}});
    ErrorSink errors;
    SceneBuild build(world, library, file, errors);
    build.RunAll();
    build.Activate();
}

}  // namespace rumbler
