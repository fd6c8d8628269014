/*
 * Turns a level file and its art set into the JSON tree of a template, so that a level is built by
 * the same code as a prefab. LoadLevel reads the layout, then the art set it names, and passes
 * both to ExpandLevel, which makes the nodes for road, ends, zones, decor, station, props, start
 * and weather. Heights come from the road's ground line through GroundAt and LowestGround. Most
 * content errors go to the ErrorSink and the work goes on, so a collecting sink gets many from one
 * pass.
 */
#include "platform/scene/level_expand.h"

#include <algorithm>
#include <cmath>

namespace rumbler {

namespace {

using Json = nlohmann::json;

// How far a zone reaches below the lowest ground under it, in world units.
constexpr float kZoneFooting = 2;

Json Sprite(const LevelArt& art) {
    return {{"type", "SpriteRenderer"}, {"sprite", art.sprite}, {"sortingOrder", art.order}};
}

// A null components or children leaves its key out, while an empty array would still be written.
// Callers add scale, rotation or layer to the returned node.
Json Node(const std::string& name, Json position, Json components = Json(), Json children = Json()) {
    Json o = {{"name", name}, {"transform", {{"position", std::move(position)}}}};
    if (!components.is_null()) o["components"] = std::move(components);
    if (!children.is_null()) o["children"] = std::move(children);
    return o;
}

// The lowest ground between a and b.
float LowestGround(const LevelLayout& level, float a, float b) {
    // A point beyond the road takes the height of the road's end. Where GroundAt has no value, a
    // counts as 0 and b as a's height. The ground must have at least one point, which ExpandLevel
    // makes sure of.
    float low = level.GroundAt(std::clamp(a, level.ground.front().x, level.ground.back().x)).value_or(0);
    low = std::min(low, level.GroundAt(std::clamp(b, level.ground.front().x, level.ground.back().x)).value_or(low));
    // The road is straight between its points, so its lowest spot is at a, at b or at a point
    // between them.
    for (Vec2 p : level.ground)
        if (p.x > a && p.x < b) low = std::min(low, p.y);
    return low;
}

// Pieces every step from `from` to `to`; a piece at a gap's edge is pulled back so that it ends
// there instead of hanging over the gap.
void AddStrip(Json& children, const LevelLayout& level, const LevelArtSet& art, const LevelArt& strip,
              const std::string& prefix, float from, float to, bool endsAtGap, int& i) {
    // x is a piece's centre, and the loop ends once a piece would start at or past `to`. From 0 to
    // 10 with step 4 and inset 2 the centres are 2, 6 and 10. The step must be above 0 or the loop
    // would not end.
    for (float x = from + art.inset; x - art.step / 2 < to; x += art.step, ++i) {
        // In that example a gap at 10 pulls the last piece back to 8. The max keeps a piece in a
        // very short run from being pulled back past the run's start.
        const float at = endsAtGap ? std::max(from + art.inset, std::min(x, to - art.inset)) : x;
        // Each piece hangs from the lowest ground within a step either side, so no sky shows under a slope.
        Json piece = Node(prefix + std::to_string(i), {at, strip.y + LowestGround(level, at - art.step, at + art.step)},
                          Json::array({Sprite(strip)}));
        if (!strip.scale.is_null()) piece["transform"]["scale"] = strip.scale;
        children.push_back(std::move(piece));
    }
}

void AddStrips(Json& children, const LevelLayout& level, const LevelArtSet& art, const LevelArt& strip,
               const std::string& prefix) {
    // Shared by all runs, so piece names go on counting across the gaps and don't repeat.
    int i = 0;
    const auto runs = level.GroundRuns();
    // The last run ends at the end of the road, not at a gap, so its last piece may stick out.
    for (size_t r = 0; r < runs.size(); ++r)
        AddStrip(children, level, art, strip, prefix, runs[r].front().x, runs[r].back().x, r + 1 < runs.size(), i);
}

// The road's collider: one edge along the ground, or one per run of road between the gaps.
void AddColliders(Json& ground, Json& children, const LevelLayout& level) {
    auto edge = [&](const std::vector<Vec2>& run) {
        Json points = Json::array();
        for (Vec2 p : run) points.push_back({p.x, p.y});
        return Json{{"type", "EdgeCollider"}, {"points", points}, {"friction", level.friction}};
    };
    // Without gaps the collider sits on the ground node itself. With gaps that node gets none, and
    // each run becomes a child with its own edge, so nothing bridges the gap.
    if (level.gaps.empty()) {
        ground["components"] = Json::array({edge(level.ground)});
        return;
    }
    const auto runs = level.GroundRuns();
    for (size_t r = 0; r < runs.size(); ++r) {
        Json run = Node("路段" + std::to_string(r), {0, 0}, Json::array({edge(runs[r])}));
        // The run carries the collider, so it needs the ground layer itself; Ground sets the layer
        // only on the parent node.
        run["layer"] = kGroundLayer;
        children.push_back(std::move(run));
    }
}

// The earth walls on both sides of every gap, hanging from the road's edge.
void AddGapEdges(Json& children, const LevelLayout& level, const LevelArtSet& art) {
    if (!art.edge) return;
    int i = 0;
    for (const LevelGap& g : level.gaps)
        for (auto [x, side] : {std::pair{g.from, -1.0f}, std::pair{g.to, 1.0f}}) {
            // Each wall lies wholly on the road's side of the gap. For a gap from 10 to 14 and a
            // picture 2 wide, the centres are 9 and 15. The height is still taken at the gap's
            // edge, not at the centre.
            const float at = x + side * static_cast<float>(art.edge->sizeX) / 2;
            Json piece = Node("崖" + std::to_string(i++), {at, art.edge->y + level.GroundAt(x).value_or(0)},
                              Json::array({Sprite(*art.edge)}));
            if (!art.edge->scale.is_null()) piece["transform"]["scale"] = art.edge->scale;
            children.push_back(std::move(piece));
        }
}

Json Ground(const LevelLayout& level, const LevelArtSet& art) {
    Json ground = Node("地面", {0, 0});
    Json children = Json::array();
    // Fills in the node's components or adds to the children, depending on the gaps, so the
    // children are attached only at the end.
    AddColliders(ground, children, level);
    if (art.ground) AddStrips(children, level, art, *art.ground, "地面");
    if (art.deep) AddStrips(children, level, art, *art.deep, "深土");
    AddGapEdges(children, level, art);
    if (art.hill)
        for (size_t i = 0; i < level.hills.size(); ++i) {
            // A hill's x is its left end; the picture's centre is half a width further on.
            const LevelHill& h = level.hills[i];
            const double base = level.GroundAt(static_cast<float>(h.x)).value_or(0);
            // The picture is centred on its node: lift it by half its stretched height so its foot
            // sits on the road and its crest at the top of the hill's collider.
            const double stretch = h.height / art.hill->crest.value_or(art.hill->sizeY);
            // For a hill 3 high and a picture 4 tall with its crest at 2, the stretch is 1.5. The
            // picture becomes 6 tall and its centre goes 3 above the base, which puts the foot on
            // the base and the crest at 3.
            Json piece = Node("山丘" + std::to_string(i),
                              {h.x + h.width / 2, art.hill->y + base + art.hill->sizeY / 2 * stretch},
                              Json::array({Sprite(*art.hill)}));
            // Width and height stretch separately: a hill 6 wide with a picture 3 wide gets an x
            // scale of 2, whatever the y stretch is.
            piece["transform"]["scale"] = {h.width / art.hill->sizeX, stretch};
            children.push_back(std::move(piece));
        }
    ground["children"] = std::move(children);
    ground["layer"] = kGroundLayer;
    return ground;
}

// A solid block on the ground layer standing on the ground, its picture at its own size on top.
Json End(const LevelLayout& level, const LevelArtSet& art, const LevelEnd& end, bool left) {
    const float edge = left ? level.ground.front().x : level.ground.back().x;
    // A given x is the block's centre. Otherwise the block lies just inside the road's end: with
    // the road starting at 0 and a width of 2, the centre is 1 and the block covers 0 to 2.
    const float x = end.x ? *end.x : left ? edge + end.width / 2 : edge - end.width / 2;
    Json collider = {{"type", "BoxCollider"},
                     {"size", {end.width, end.height}},
                     {"offset", {0, end.height / 2}},
                     {"friction", level.friction}};
    Json o = Node(left ? "左端" : "右端", {x, level.GroundAt(x).value_or(0)}, Json::array({collider}));
    o["layer"] = kGroundLayer;
    // The picture is a child so that it can be lifted by half its own height, independent of the
    // collider's size. Without a matching picture the block is solid but not drawn.
    const std::optional<LevelArt>& look = end.kind == LevelEnd::Kind::Wall ? art.wall : art.cliff;
    if (look) o["children"] = Json::array({Node("外观", {0, look->sizeY / 2 + look->y}, Json::array({Sprite(*look)}))});
    return o;
}

Json Zone(const LevelLayout& level, const LevelZone& zone, size_t index) {
    // The height counts from this base, not from the road. With lowest ground 1 and height 8 the
    // base is -1 and the box spans -1 to 7, its centre at 3.
    const float base = LowestGround(level, zone.from, zone.to) - kZoneFooting;
    Json trigger = zone.fields;
    // Set after the fields are copied, so a "type" among them can't replace the zone's own.
    trigger["type"] = zone.type;
    Json o =
        Node("区域" + std::to_string(index + 1), {(zone.from + zone.to) / 2, base + zone.height / 2},
             Json::array({{{"type", "BoxCollider"}, {"size", {zone.to - zone.from, zone.height}}, {"isTrigger", true}},
                          trigger}));
    o["layer"] = zone.layer;
    return o;
}

Json Decor(const LevelLayout& level, const LevelArtSet& art, ErrorSink& errors) {
    Json children = Json::array();
    int count = 0;
    for (const LevelDecor& d : level.decor) {
        auto it = art.decor.find(d.art);
        // An unknown name is reported with the names the set does have, and only this one
        // decoration is left out. After a missing art set the list is empty, so each decoration is
        // reported.
        if (it == art.decor.end()) {
            std::string names;
            for (auto& [key, value] : art.decor) names += (names.empty() ? "" : ", ") + key;
            errors.Report(level.displayName + ": " + d.where + ": the art set \"" + level.art + "\" has no decor \"" +
                          d.art + "\" (it has " + (names.empty() ? "none" : names) + ")");
            continue;
        }
        // The lift is from the picture's centre to its foot, so it grows with the picture.
        const float y = level.GroundAt(d.x).value_or(0) + it->second.y * std::abs(d.scale) + d.above;
        // One counter serves all pictures and rises only for unnamed decorations: a tree and then
        // a bush become tree1 and bush2.
        Json o = Node(d.name.empty() ? d.art + std::to_string(++count) : d.name, {d.x, y},
                      Json::array({Sprite(it->second)}));
        // The lift above uses the scale's absolute value: with an art y of 1.5, scales of 2 and -2
        // both lift the centre by 3.
        if (d.scale != 1) o["transform"]["scale"] = d.scale;
        children.push_back(std::move(o));
    }
    return Node("装饰", {0, 0}, Json(), children);
}

Json Prop(const LevelLayout& level, const LevelPlacement& p) {
    Json o = {{"prefab", p.prefab}};
    if (!p.name.empty()) o["name"] = p.name;
    // An explicit y is a world height and makes `above` irrelevant. Otherwise ground at 2 and an
    // `above` of 0.5 give 2.5.
    const float y = p.y ? *p.y : level.GroundAt(p.x).value_or(0) + p.above;
    o["transform"] = {{"position", {p.x, y}}};
    if (p.rotation != 0) o["transform"]["rotation"] = p.rotation;
    return o;
}

// Art set entries name a picture and its order, and optionally where it sits and its size.
class ArtReader {
  public:
    ArtReader(const ContentFile& file, ErrorSink& errors) : file_(file), errors_(errors) {}

    void Read(LevelArtSet& out) {
        const Json& json = file_.json;
        // Fail returns nothing, so "return Fail" just reports and leaves. Only this check stops
        // the whole read; a bad key is reported and the loop goes on.
        if (!json.is_object()) return Fail("", "an art set is {\"ground\": {…}, \"decor\": {…}, …}");
        for (auto& [key, value] : json.items()) {
            if (key == "note" || key == "//") continue;
            // Art gives no value for an unusable entry, so that picture stays unset and the
            // expansion doesn't draw it.
            if (key == "ground")
                out.ground = Art(value, key);
            else if (key == "deep")
                out.deep = Art(value, key);
            else if (key == "hill")
                out.hill = Art(value, key);
            else if (key == "wall")
                out.wall = Art(value, key);
            else if (key == "cliff")
                out.cliff = Art(value, key);
            else if (key == "edge")
                out.edge = Art(value, key);
            else if (key == "step")
                Positive(value, key, out.step);
            else if (key == "inset")
                Positive(value, key, out.inset);
            else if (key == "rain")
                Rain(value, out.rain);
            else if (key == "decor" && value.is_object()) {
                // A "decor" that isn't an object doesn't get here and falls through to the unknown
                // key message. An entry without a usable sprite is reported and left out of the
                // map.
                for (auto& [name, entry] : value.items())
                    if (name != "note" && name != "//")
                        if (auto art = Art(entry, "decor." + name)) out.decor.emplace(name, *art);
            } else {
                Fail(key,
                     "unknown key (an art set takes ground, deep, hill, wall, cliff, edge, step, inset, rain, decor "
                     "{…})");
            }
        }
    }

  private:
    // Both are references, so a reader must not outlive the file or the sink.
    const ContentFile& file_;
    ErrorSink& errors_;

    void Fail(const std::string& where, const std::string& what) {
        errors_.Report(file_.displayName + ": " + (where.empty() ? "" : where + ": ") + what);
    }

    bool Finite(const Json& v) {
        // The bound keeps values far inside float range, so the later narrowing can't overflow.
        return v.is_number() && std::isfinite(v.get<double>()) && std::abs(v.get<double>()) < 1e5;
    }

    void Positive(const Json& v, const std::string& where, float& out) {
        // A bad value leaves `out` as it was, so the default step or inset stays in force.
        if (Finite(v) && v.get<double>() > 0)
            out = v.get<float>();
        else
            Fail(where, "expects a number above 0, got " + v.dump());
    }

    // {"look": "rain" or "snow", "color": …}; the colour is read as the component reads it.
    void Rain(const Json& v, Json& out) {
        // Without a known look the setting stays null, and ExpandLevel then adds no weather node.
        const bool lookKnown = v.is_object() && v.contains("look") && v["look"].is_string() &&
                               (v["look"] == "rain" || v["look"] == "snow");
        if (!lookKnown) return Fail("rain", "expects {\"look\": \"rain\" or \"snow\", \"color\": …}, got " + v.dump());
        for (auto& [key, value] : v.items())
            if (key != "look" && key != "color" && key != "note")
                return Fail("rain." + key, "not a rain setting (look, color)");
        // The object is kept whole because ExpandLevel turns it into the RainLook component by
        // adding a type. The note goes, since it would otherwise become one of the component's
        // fields.
        out = v;
        out.erase("note");
    }

    std::optional<LevelArt> Art(const Json& v, const std::string& where) {
        // The sprite is the one required setting. Any other bad setting is reported in the last
        // branch below and keeps its default, and the picture is still returned.
        if (!v.is_object() || !v.contains("sprite") || !v["sprite"].is_string()) {
            Fail(where, "a picture is {\"sprite\": \"forest/tree\", \"order\": 10, …}, got " + v.dump());
            return std::nullopt;
        }
        LevelArt art;
        art.sprite = v["sprite"].get<std::string>();
        for (auto& [key, value] : v.items()) {
            if (key == "sprite" || key == "note" || key == "//") continue;
            // Compared as long long, so an oversized number is refused before it is narrowed to
            // int.
            if (key == "order" && value.is_number_integer() && std::abs(value.get<long long>()) < 100000) {
                art.order = value.get<int>();
            } else if (key == "y" && Finite(value)) {
                art.y = value.get<float>();
            } else if (key == "size" && value.is_array() && value.size() == 2 && Finite(value[0]) && Finite(value[1]) &&
                       value[0].get<double>() > 0 && value[1].get<double>() > 0) {
                // Both sides are above 0 here, which matters because Ground divides by them to
                // stretch a hill; the crest is checked for the same reason.
                art.sizeX = value[0].get<double>();
                art.sizeY = value[1].get<double>();
            } else if (key == "crest" && Finite(value) && value.get<double>() > 0) {
                art.crest = value.get<double>();
            } else if (key == "scale" && (Finite(value) || (value.is_array() && value.size() == 2 && Finite(value[0]) &&
                                                            Finite(value[1])))) {
                // Kept as JSON, a number or a pair, and copied unchanged into the node's
                // transform.
                art.scale = value;
            } else {
                Fail(where + "." + key,
                     "not a picture setting (sprite, order, y, size [w, h], crest, scale), or a bad value " +
                         value.dump());
            }
        }
        return art;
    }
};

}  // namespace

LevelArtSet ReadLevelArtSet(const ContentFile& file, ErrorSink& errors) {
    LevelArtSet out;
    out.displayName = file.displayName;
    ArtReader(file, errors).Read(out);
    return out;
}

Json ExpandLevel(const LevelLayout& level, const LevelArtSet& art, const std::string& name, ErrorSink& errors) {
    Json children = Json::array();
    // Road, ends and zones read the first and last ground point, and an edge needs two points.
    // With a collecting sink a layout with too little ground can still get here; the rest is then
    // placed by GroundAt or at 0.
    if (level.ground.size() >= 2) {
        children.push_back(Ground(level, art));
        if (level.left) children.push_back(End(level, art, *level.left, true));
        if (level.right) children.push_back(End(level, art, *level.right, false));
        for (size_t i = 0; i < level.zones.size(); ++i) children.push_back(Zone(level, level.zones[i], i));
    }
    // These are already complete nodes and go in as written.
    for (const Json& o : level.objects) children.push_back(o);
    if (!level.decor.empty()) children.push_back(Decor(level, art, errors));
    children.push_back({{"prefab", level.stationPrefab},
                        {"name", level.stationName},
                        {"transform", {{"position", {level.stationX, level.GroundAt(level.stationX).value_or(0)}}}}});
    for (const LevelPlacement& p : level.props) children.push_back(Prop(level, p));
    if (level.start) children.push_back(Node("起点", {*level.start, level.GroundAt(*level.start).value_or(0)}));
    if (!art.rain.is_null()) {
        Json look = art.rain;
        look["type"] = "RainLook";
        children.push_back(Node("天气", {0, 0}, Json::array({look})));
    }
    // The root starts inactive, whatever the tree is used for.
    return {{"name", name}, {"active", false}, {"children", children}};
}

LoadedLevel LoadLevel(ContentLibrary& library, const std::string& path, const std::string& name, ErrorSink& errors) {
    // A missing level throws even with a collecting sink, since there is nothing to expand. A
    // missing art set is only reported, and the level is expanded without pictures.
    auto file = library.Level(path);
    if (!file)
        throw ContentError("level \"" + path + "\" has no level file (looked for " + library.LevelDisplayName(path) +
                           ")");
    LoadedLevel out;
    out.layout = ReadLevelFile(*file, errors);
    LevelArtSet art;
    if (!out.layout.art.empty()) {
        auto artFile = library.LevelArt(out.layout.art);
        if (!artFile)
            errors.Report(file->displayName + ": art: no art set \"" + out.layout.art + "\" (looked for " +
                          library.LevelDisplayName("art/" + out.layout.art) + ")");
        else
            art = ReadLevelArtSet(*artFile, errors);
    }
    // The tree takes the level file's display name, so errors met while building it point to that
    // file.
    out.tree =
        std::make_shared<ContentFile>(ContentFile{file->displayName, ExpandLevel(out.layout, art, name, errors)});
    return out;
}

LoadedLevel PrepareLevel(ContentLibrary& library, const std::string& path, ErrorSink& errors) {
    // Uses the last part of the path as the name: "forest/1" gives "1". Without a slash
    // find_last_of returns npos, and npos + 1 wraps to 0, which keeps the whole path.
    LoadedLevel level = LoadLevel(library, path, path.substr(path.find_last_of('/') + 1), errors);
    for (const std::string& error : CheckLevelLayout(level.layout)) errors.Report(error);
    return level;
}

}  // namespace rumbler
