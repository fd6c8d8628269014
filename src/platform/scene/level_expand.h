#pragma once
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/scene/content_error.h"
#include "platform/scene/content_library.h"
#include "platform/scene/level_file.h"

namespace rumbler {

// A picture of an art set, with its sorting order and where it sits.
struct LevelArt {
    std::string sprite;
    int order = 0;
    float y = 0;  // ground strips: the strip's height; decor: its foot's depth below its centre at scale 1, so the lift
                  // from the ground grows with the picture; ends: below the top of the ground
    double sizeX = 10, sizeY = 1;  // the picture's size in world units at scale 1 (hills, ends)
    std::optional<double> crest;   // hills: how high the hill's top is in that picture (sizeY when unset)
    nlohmann::json scale;          // ground strips: the scale written on each piece, or null
};

// The look of a map (assets/levels/art/<name>.json):
//   { "ground": {"sprite": "forest/ground", "order": 22, "y": -1.2},   // pieces every "step" units
//     "deep":   {"sprite": "forest/dirt", "order": 20, "y": -4, "scale": [1, 2]},
//     "hill":   {"sprite": "forest/hill", "order": 21, "y": -0.05, "size": [10, 3], "crest": 2.7},
//                                                    // stretched so its crest is the hill's height, its foot on the
//                                                    road
//     "wall":   {"sprite": "forest/fence", "order": 26, "y": -0.15, "size": [1.2, 3]},   // the solid ends,
//     "cliff":  {…},                                                   // standing at their own size
//     "edge":   {"sprite": "mechanisms/cliff", "order": 23, "y": -3.35, "size": [1, 7.5], "scale": [1, 1.25]},
//                                                    // the earth wall at a gap's edges, "size" as drawn
//     "step": 10, "inset": 5,
//     "rain":   {"look": "snow", "color": "#ffffffe6"},   // how the level's rain falls ("rain" or "snow")
//     "decor":  { "tree": {"sprite": "forest/tree", "order": 10}, "bush": {…, "y": -0.1} } }
struct LevelArtSet {
    std::string displayName;
    std::optional<LevelArt> ground, deep, hill, wall, cliff, edge;
    float step = 10, inset = 5;
    nlohmann::json rain;  // the RainLook fields the level's rain takes, or null for the scene's own rain
    std::map<std::string, LevelArt, std::less<>> decor;
};

LevelArtSet ReadLevelArtSet(const ContentFile& file, ErrorSink& errors);

// The object tree of a level: a scene object node named `name`, inactive, holding the ground
// ("地面": its edge collider on the ground layer and the strips of art under it, a picture per
// hill), the solid ends, the zones, the level's own objects, the decor, the station, the props and,
// when the art set names one, the look of the rain ("天气").
nlohmann::json ExpandLevel(const LevelLayout& level, const LevelArtSet& art, const std::string& name,
                           ErrorSink& errors);

// Reads, checks the art set of, and expands the level file `path` ("forest/1"). Throws
// ContentError for a missing file; the file's errors go to `errors`. The result is a content
// file named after the level file holding the expanded tree, ready for a TreeBuilder.
struct LoadedLevel {
    LevelLayout layout;
    std::shared_ptr<const ContentFile> tree;
};
LoadedLevel LoadLevel(ContentLibrary& library, const std::string& path, const std::string& name, ErrorSink& errors);
// LoadLevel and CheckLevelLayout for a level about to be played: its root is named after the
// file ("3" for "forest/3").
LoadedLevel PrepareLevel(ContentLibrary& library, const std::string& path, ErrorSink& errors);

// The ground layer's number.
constexpr int kGroundLayer = 10;  // "Ground" in config/physics_layers.json

}  // namespace rumbler
