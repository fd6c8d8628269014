#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/vec.h"
#include "platform/scene/content_error.h"
#include "platform/scene/content_library.h"

namespace rumbler {

// One level layout as a designer writes it (assets/levels/<map>/<n>.json):
//   {
//     "art": "forest",                                   // the art set, assets/levels/art/forest.json
//     "ground": { "friction": 0.4,
//                 "points": [[-40, 0], {"hill": [16, 18, 1.4]}, [160, 0]],     // hill: [x, width, height]
//                 "gaps": [{"from": 54, "to": 66}] },    // open stretches with no road: what falls in is lost
//     "ends": { "left": {"wall": 8}, "right": {"cliff": 6, "x": 120, "width": 4} },   // solid ends: height
//                                                        // above the ground, and where and how wide
//     "start": 0,                                        // x where the vehicle starts
//     "station": 92,                                     // x of the end station (or {"x": 92, "prefab": …})
//     "props": [ {"prefab": "Fuel/Large", "x": -9.6, "above": 0.36, "name": "燃料块1"} ],   // or "y": a height of its
//     own "decor": [ {"art": "tree", "x": -14, "scale": 0.8} ],                     // names from the art set "zones":
//     [ {"type": "RainTrigger", "from": 40, "to": 60} ],               // weather and other trigger zones "objects": [
//     … ]                                   // anything else, as scene object nodes
//   }
// Everything placed by x stands on the ground there ("above" lifts it).
struct LevelHill {
    double x = 0, width = 0, height = 0;  // as written: the points are computed in doubles
};

// A stretch of the road left open, from one x to another; the road's height across it is the
// line of the points, where a mechanism over the gap stands.
struct LevelGap {
    float from = 0, to = 0;
    std::string where;  // "ground.gaps[0]"
};

struct LevelEnd {
    enum class Kind { Wall, Cliff };
    Kind kind = Kind::Wall;
    float height = 0;
    float width = 1;
    std::optional<float> x;  // its middle; by default it stands just inside the ground's end
};

struct LevelPlacement {
    std::string prefab;
    std::string name;  // empty: the template's own
    float x = 0, above = 0, rotation = 0;
    std::optional<float> y;  // a height of its own instead of standing on the ground
    std::string where;       // "props[3]", for messages
};

struct LevelDecor {
    std::string art;  // a decor name of the art set
    std::string name;
    float x = 0, above = 0, scale = 1;
    std::string where;
};

struct LevelZone {
    std::string type;  // the trigger component
    float from = 0, to = 0, height = 20;
    int layer = 0;
    nlohmann::json fields = nlohmann::json::object();
    std::string where;
};

struct LevelLayout {
    std::string displayName;  // "assets/levels/forest/1.json"
    std::string art;
    std::vector<Vec2> ground;      // the surface, left to right, hills expanded
    std::vector<LevelHill> hills;  // as written, for their art
    std::vector<LevelGap> gaps;    // left to right, apart from each other
    float friction = 0.4f;
    std::optional<LevelEnd> left, right;
    std::optional<float> start;
    float stationX = 0;
    std::string stationPrefab = "Level/EndStation";
    std::string stationName = "终点设施";
    std::vector<LevelPlacement> props;
    std::vector<LevelDecor> decor;
    std::vector<LevelZone> zones;
    nlohmann::json objects = nlohmann::json::array();

    // The ground's height at x; nullopt outside the ground. Across a gap: the road's height there.
    std::optional<float> GroundAt(float x) const;
    // x lies inside one of the gaps (their edges are road).
    bool InGap(float x) const;
    // The solid road as runs of points between the gaps: the whole ground when there are none.
    std::vector<std::vector<Vec2>> GroundRuns() const;
};

// The points of a smooth hill from x to x + width (a raised cosine in 24 segments).
std::vector<Vec2> HillPoints(const LevelHill& hill);

// Reads a parsed level file; every error goes to `errors` as "<file>: <path>: <reason>".
LevelLayout ReadLevelFile(const ContentFile& file, ErrorSink& errors);

// What a level file must satisfy to be played: solid ends at both sides, the start and the
// station on the ground. Returns the reasons, "" entries never.
std::vector<std::string> CheckLevelLayout(const LevelLayout& level);

}  // namespace rumbler
