/*
 * Turns a level's JSON into a LevelLayout and then tests that layout as a whole. ReadLevelFile
 * runs a LevelReader over the file; its Read hands each section to a method of its own, and these
 * report problems to one shared ErrorSink and carry on, so a single pass can list several
 * mistakes. What the reader leaves behind, ground points running strictly left to right and gaps
 * sorted by their left edge, is what GroundAt and GroundRuns count on. Rules that span sections,
 * such as a station standing between the ends, wait for CheckLevelLayout, which has to be called
 * separately on the finished layout.
 */
#include "platform/scene/level_file.h"

#include <algorithm>
#include <cmath>

namespace rumbler {

namespace {

constexpr float kMaxCoordinate = 100000;  // world units; keeps hostile numbers out of the physics
constexpr size_t kMaxEntries = 200000;    // per list
// An even count puts one point exactly on the hill's top; 24 segments make 25 points for each
// hill.
constexpr int kHillSegments = 24;

// Reads one level file's keys, reporting each error with its place in the file.
class LevelReader {
  public:
    // Keeps references only, so the file and the sink must outlive the reader.
    LevelReader(const ContentFile& file, ErrorSink& errors) : file_(file), errors_(errors) {}

    // An empty `where` stands for the top level of the file and is left out of the message.
    void Fail(const std::string& where, const std::string& what) {
        errors_.Report(file_.displayName + ": " + (where.empty() ? "" : where + ": ") + what);
    }

    // The range test is made on the double, before narrowing to float, and both limits are
    // allowed. On failure `out` keeps its old value, so a caller that carries on still has the
    // field's default.
    bool Number(const nlohmann::json& v, const std::string& where, float& out, float min = -kMaxCoordinate,
                float max = kMaxCoordinate) {
        if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < min || v.get<double>() > max) {
            Fail(where, "expects a number from " + Text(min) + " to " + Text(max) + ", got " + v.dump());
            return false;
        }
        out = v.get<float>();
        return true;
    }

    // An empty string is refused just like a value of another type, and `out` is then left
    // untouched.
    bool String(const nlohmann::json& v, const std::string& where, std::string& out) {
        if (!v.is_string() || v.get<std::string>().empty()) {
            Fail(where, "expects a name, got " + v.dump());
            return false;
        }
        out = v.get<std::string>();
        return true;
    }

    // The members of an object node, with unknown keys reported.
    bool Object(const nlohmann::json& v, const std::string& where, std::initializer_list<const char*> keys) {
        if (!v.is_object()) {
            Fail(where, "expects {…}, got " + v.dump());
            return false;
        }
        // An unknown key is reported but does not make the call fail, so the keys that are known
        // still get read and checked. "note" and "//" pass at every level, which leaves room for
        // remarks in the JSON.
        for (auto& [key, value] : v.items()) {
            if (key == "note" || key == "//") continue;
            bool known = false;
            for (const char* k : keys) known = known || key == k;
            if (!known) Fail(where, "unknown key \"" + key + "\" (takes " + KeyList(keys) + ")");
        }
        return true;
    }

    bool List(const nlohmann::json& v, const std::string& where) {
        if (!v.is_array()) {
            Fail(where, "expects a list […], got " + v.dump());
            return false;
        }
        // Tested before any entry is visited, so an oversized list costs one message and no work.
        if (v.size() > kMaxEntries) {
            Fail(where, "holds " + std::to_string(v.size()) + " entries, at most " + std::to_string(kMaxEntries));
            return false;
        }
        return true;
    }

    // Only a top level that isn't an object ends the reading early. Otherwise each section is
    // tried whatever happened to the ones before it, so `out` may be partly filled once errors
    // have been reported. "art", "ground" and "station" are required here; a missing "ends" is
    // left for CheckLevelLayout to notice.
    void Read(LevelLayout& out) {
        const nlohmann::json& json = file_.json;
        if (!Object(json, "", {"art", "ground", "ends", "start", "station", "props", "decor", "zones", "objects"}))
            return;
        if (auto it = json.find("art"); it == json.end())
            Fail("", "a level needs \"art\": the art set's name");
        else
            String(*it, "art", out.art);
        if (auto it = json.find("ground"); it == json.end())
            Fail("", "a level needs \"ground\": {\"points\": […]}");
        else
            ReadGround(*it, out);
        if (auto it = json.find("ends"); it != json.end()) ReadEnds(*it, out);
        if (auto it = json.find("start"); it != json.end()) {
            float x = 0;
            if (Number(*it, "start", x)) out.start = x;
        }
        if (auto it = json.find("station"); it == json.end())
            Fail("", "a level needs \"station\": the x of the end station");
        else
            ReadStation(*it, out);
        ReadEach(json, "props", [&](const nlohmann::json& v, const std::string& w) { ReadProp(v, w, out); });
        ReadEach(json, "decor", [&](const nlohmann::json& v, const std::string& w) { ReadDecor(v, w, out); });
        ReadEach(json, "zones", [&](const nlohmann::json& v, const std::string& w) { ReadZone(v, w, out); });
        // The entries are copied as raw JSON; nothing but the list's type and length is checked
        // here.
        if (auto it = json.find("objects"); it != json.end() && List(*it, "objects")) out.objects = *it;
    }

  private:
    const ContentFile& file_;
    ErrorSink& errors_;

    // std::to_string writes six decimals, so there is always a point and the trimming can't eat
    // zeros of the whole part: "100000.000000" becomes "100000." and then "100000", and "2.500000"
    // becomes "2.5".
    static std::string Text(float v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }
    static std::string KeyList(std::initializer_list<const char*> keys) {
        std::string out;
        for (const char* k : keys) out += (out.empty() ? "" : ", ") + std::string(k);
        return out;
    }
    static std::string At(const std::string& list, size_t i) { return list + "[" + std::to_string(i) + "]"; }

    // Calls `read` with each entry and its place in the file, such as "props[3]". A missing key
    // counts as an empty list and is no error.
    template <class F>
    void ReadEach(const nlohmann::json& json, const char* key, F read) {
        auto it = json.find(key);
        if (it == json.end() || !List(*it, key)) return;
        for (size_t i = 0; i < it->size(); ++i) read((*it)[i], At(key, i));
    }

    void ReadGround(const nlohmann::json& v, LevelLayout& out) {
        if (!Object(v, "ground", {"points", "friction", "gaps"})) return;
        if (auto it = v.find("friction"); it != v.end()) Number(*it, "ground.friction", out.friction, 0, 100);
        auto points = v.find("points");
        if (points == v.end()) {
            Fail("ground", "needs \"points\": [[x, y], {\"hill\": [x, width, height]}, …]");
            return;
        }
        if (!List(*points, "ground.points")) return;
        // Entries must be read in file order, because each one is compared with, and a hill is
        // raised from, the last point already in out.ground.
        for (size_t i = 0; i < points->size(); ++i) ReadGroundEntry((*points)[i], At("ground.points", i), out);
        if (out.ground.size() < 2) Fail("ground.points", "the ground needs at least two points");
        ReadEach(v, "gaps", [&](const nlohmann::json& g, const std::string& w) { ReadGap(g, "ground." + w, out); });
        // GroundRuns walks the gaps once from left to right and CheckGaps compares neighbours, so
        // both need this order. Each gap's `where` still names its index in the file, not its
        // sorted position.
        std::sort(out.gaps.begin(), out.gaps.end(),
                  [](const LevelGap& a, const LevelGap& b) { return a.from < b.from; });
    }

    void ReadGap(const nlohmann::json& v, const std::string& where, LevelLayout& out) {
        if (!Object(v, where, {"from", "to"})) return;
        LevelGap gap;
        gap.where = where;
        auto from = v.find("from"), to = v.find("to");
        if (from == v.end() || to == v.end()) {
            Fail(where, "a gap is {\"from\": x, \"to\": x}");
            return;
        }
        if (!Number(*from, where + ".from", gap.from) || !Number(*to, where + ".to", gap.to)) return;
        // Equal edges are refused too, so each stored gap has a width above zero.
        if (gap.to <= gap.from) {
            Fail(where, "\"to\" must be right of \"from\"");
            return;
        }
        out.gaps.push_back(std::move(gap));
    }

    // Takes one entry, which adds either a single point or the whole outline of a hill. With [0,
    // 2] as the last point, {"hill": [5, 10, 3]} adds 25 points from x 5 to x 15 that start at y
    // 2, reach y 5 at x 10 and return to y 2. A negative height makes a dip instead.
    void ReadGroundEntry(const nlohmann::json& v, const std::string& where, LevelLayout& out) {
        std::vector<Vec2> add;
        if (v.is_array() && v.size() == 2) {
            Vec2 p;
            if (!Number(v[0], where + "[0]", p.x) || !Number(v[1], where + "[1]", p.y)) return;
            add.push_back(p);
        } else if (v.is_object() && v.contains("hill")) {
            if (!Object(v, where, {"hill"})) return;
            const nlohmann::json& h = v["hill"];
            LevelHill hill;
            if (!h.is_array() || h.size() != 3) {
                Fail(where, "a hill is {\"hill\": [x, width, height]}, got " + v.dump());
                return;
            }
            float x = 0, width = 0, height = 0;
            // The floats serve only the range checks; the hill itself is taken again as doubles
            // below, so HillPoints rounds from the numbers as written.
            if (!Number(h[0], where + ".hill[0]", x) || !Number(h[1], where + ".hill[1]", width, 0.1f, 10000) ||
                !Number(h[2], where + ".hill[2]", height, -1000, 1000))
                return;
            hill = {h[0].get<double>(), h[1].get<double>(), h[2].get<double>()};
            out.hills.push_back(hill);
            add = HillPoints(hill);
            // A hill rises from the ground before it and comes back down to it.
            float base = out.ground.empty() ? 0 : out.ground.back().y;
            for (Vec2& p : add) p.y += base;
        } else {
            Fail(where, "a ground point is [x, y] or {\"hill\": [x, width, height]}, got " + v.dump());
            return;
        }
        for (Vec2 p : add) {
            // Strictly rising x is what keeps GroundAt from dividing by zero. It also means a hill
            // may not begin at the x of the point before it, since its first point would repeat
            // that x.
            if (!out.ground.empty() && p.x <= out.ground.back().x) {
                Fail(where, "the ground must run left to right: x " + Text(p.x) + " is not right of " +
                                Text(out.ground.back().x));
                return;
            }
            out.ground.push_back(p);
        }
    }

    void ReadEnds(const nlohmann::json& v, LevelLayout& out) {
        if (!Object(v, "ends", {"left", "right"})) return;
        // Each key is paired with the address of its slot, so one loop body serves both sides. An
        // error moves on to the other side and leaves the slot unwritten, so a half-read end never
        // reaches the layout.
        for (auto [key, slot] : {std::pair{"left", &out.left}, std::pair{"right", &out.right}}) {
            auto it = v.find(key);
            if (it == v.end()) continue;
            const std::string where = std::string("ends.") + key;
            if (!Object(*it, where, {"wall", "cliff", "x", "width"})) continue;
            LevelEnd end;
            const bool wall = it->contains("wall"), cliff = it->contains("cliff");
            // Equal flags mean that both keys are present or neither is; exactly one must be
            // given.
            if (wall == cliff) {
                Fail(where, "an end is {\"wall\": height} or {\"cliff\": height}");
                continue;
            }
            end.kind = wall ? LevelEnd::Kind::Wall : LevelEnd::Kind::Cliff;
            if (!Number((*it)[wall ? "wall" : "cliff"], where + (wall ? ".wall" : ".cliff"), end.height, 1, 1000))
                continue;
            if (auto w = it->find("width"); w != it->end() && !Number(*w, where + ".width", end.width, 0.1f, 100))
                continue;
            // Without "x" the end's position stays unset, and CheckLevelLayout then takes that
            // side's edge of the ground as the limit.
            if (auto x = it->find("x"); x != it->end()) {
                float at = 0;
                if (!Number(*x, where + ".x", at)) continue;
                end.x = at;
            }
            *slot = end;
        }
    }

    void ReadStation(const nlohmann::json& v, LevelLayout& out) {
        // The short form is a bare number for x; prefab and name then keep their defaults.
        if (v.is_number()) {
            Number(v, "station", out.stationX);
            return;
        }
        if (!Object(v, "station", {"x", "prefab", "name"})) return;
        if (auto it = v.find("x"); it == v.end())
            Fail("station", "needs \"x\"");
        else
            Number(*it, "station.x", out.stationX);
        if (auto it = v.find("prefab"); it != v.end()) String(*it, "station.prefab", out.stationPrefab);
        if (auto it = v.find("name"); it != v.end()) String(*it, "station.name", out.stationName);
    }

    // x, and the optional lift above the ground.
    bool Place(const nlohmann::json& v, const std::string& where, float& x, float& above,
               std::optional<float>* y = nullptr) {
        auto it = v.find("x");
        if (it == v.end()) {
            Fail(where, "needs \"x\"");
            return false;
        }
        if (!Number(*it, where + ".x", x)) return false;
        if (auto a = v.find("above"); a != v.end() && !Number(*a, where + ".above", above, -1000, 1000)) return false;
        // Callers that pass no `y` pointer, as ReadDecor does, have no height of their own to
        // offer; there the key is missing from the list given to Object and has already been
        // reported as unknown.
        if (auto a = v.find("y"); y && a != v.end()) {
            if (v.contains("above")) {
                Fail(where, "takes \"above\" (over the ground) or \"y\" (a height of its own), not both");
                return false;
            }
            float height = 0;
            if (!Number(*a, where + ".y", height)) return false;
            *y = height;
        }
        return true;
    }

    void ReadProp(const nlohmann::json& v, const std::string& where, LevelLayout& out) {
        if (!Object(v, where, {"prefab", "name", "x", "above", "y", "rotation"})) return;
        LevelPlacement p;
        // The place in the file travels with the entry, so that CheckLevelLayout can still point
        // at it after reading is over.
        p.where = where;
        auto prefab = v.find("prefab");
        if (prefab == v.end()) {
            Fail(where, "needs \"prefab\": the template to place");
            return;
        }
        if (!String(*prefab, where + ".prefab", p.prefab) || !Place(v, where, p.x, p.above, &p.y)) return;
        if (auto it = v.find("name"); it != v.end() && !String(*it, where + ".name", p.name)) return;
        if (auto it = v.find("rotation"); it != v.end() && !Number(*it, where + ".rotation", p.rotation, -360, 360))
            return;
        // Reached only when each key given was valid; an entry with an error is dropped whole.
        // Decor and zones follow the same rule.
        out.props.push_back(std::move(p));
    }

    void ReadDecor(const nlohmann::json& v, const std::string& where, LevelLayout& out) {
        if (!Object(v, where, {"art", "name", "x", "above", "scale"})) return;
        LevelDecor d;
        d.where = where;
        auto art = v.find("art");
        if (art == v.end()) {
            Fail(where, "needs \"art\": a decor name of the art set");
            return;
        }
        if (!String(*art, where + ".art", d.art) || !Place(v, where, d.x, d.above)) return;
        if (auto it = v.find("name"); it != v.end() && !String(*it, where + ".name", d.name)) return;
        if (auto it = v.find("scale"); it != v.end() && !Number(*it, where + ".scale", d.scale, 0.01f, 100)) return;
        out.decor.push_back(std::move(d));
    }

    void ReadZone(const nlohmann::json& v, const std::string& where, LevelLayout& out) {
        if (!Object(v, where, {"type", "from", "to", "height", "layer", "fields"})) return;
        LevelZone z;
        z.where = where;
        auto type = v.find("type");
        auto from = v.find("from"), to = v.find("to");
        if (type == v.end() || from == v.end() || to == v.end()) {
            Fail(where, "a zone needs \"type\" (its trigger component), \"from\" and \"to\"");
            return;
        }
        if (!String(*type, where + ".type", z.type) || !Number(*from, where + ".from", z.from) ||
            !Number(*to, where + ".to", z.to))
            return;
        if (z.to <= z.from) {
            Fail(where, "\"to\" must be right of \"from\"");
            return;
        }
        if (auto it = v.find("height"); it != v.end() && !Number(*it, where + ".height", z.height, 0.1f, 1000)) return;
        if (auto it = v.find("layer"); it != v.end()) {
            float layer = 0;
            // Number accepts fractions, so the floor test is what turns away 10.5, while 10.0
            // passes and is stored as 10.
            if (!Number(*it, where + ".layer", layer, 0, 31) || layer != std::floor(layer)) {
                Fail(where + ".layer", "expects a whole number 0..31");
                return;
            }
            z.layer = static_cast<int>(layer);
        }
        if (auto it = v.find("fields"); it != v.end()) {
            if (!it->is_object()) {
                Fail(where + ".fields", "expects {\"field\": value, …}, got " + it->dump());
                return;
            }
            // Kept as raw JSON: only its being an object is checked here, not the names or values
            // inside.
            z.fields = *it;
        }
        out.zones.push_back(std::move(z));
    }
};

}  // namespace

// Interpolates along the segment that holds x: between (0, 0) and (10, 5), x 4 gives 2. Both outer
// points count as ground, and anything beyond them, or a ground of fewer than two points, gives
// nullopt. Gaps are ignored, so a height comes back over a gap as well; ask InGap to tell the two
// apart.
std::optional<float> LevelLayout::GroundAt(float x) const {
    if (ground.size() < 2 || x < ground.front().x || x > ground.back().x) return std::nullopt;
    for (size_t i = 1; i < ground.size(); ++i) {
        const Vec2 a = ground[i - 1], b = ground[i];
        if (x <= b.x) return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
    return ground.back().y;
}

// Both edges count as road: for a gap from 10 to 20, x 10 and x 20 are outside it and 10.5 is
// inside.
bool LevelLayout::InGap(float x) const {
    return std::any_of(gaps.begin(), gaps.end(), [x](const LevelGap& g) { return x > g.from && x < g.to; });
}

// Splits the ground into the stretches between gaps, adding a point at each cut. Points at x 0, 15
// and 30 with a gap from 10 to 20 give one run from 0 to 10 and another from 20 to 30; the point
// at 15 falls in the gap and is left out.
std::vector<std::vector<Vec2>> LevelLayout::GroundRuns() const {
    std::vector<std::vector<Vec2>> runs(1);
    size_t next = 0;  // the first gap not yet passed
    auto cut = [&](float x) { return Vec2{x, GroundAt(x).value_or(0)}; };
    for (Vec2 p : ground) {
        // A loop rather than a single test, because several gaps may lie between two neighbouring
        // ground points.
        while (next < gaps.size() && gaps[next].from < p.x) {
            const LevelGap& g = gaps[next++];
            // The x comparison avoids a doubled point when a ground point sits exactly on the
            // gap's left edge. The test further down does the same for the right edge, where the
            // new run already starts with the cut.
            if (runs.back().empty() || runs.back().back().x < g.from) runs.back().push_back(cut(g.from));
            runs.emplace_back(1, cut(g.to));
        }
        if (!InGap(p.x) && (runs.back().empty() || runs.back().back().x < p.x)) runs.back().push_back(p);
    }
    // A run of one point has no length to stand on. This also removes the initial empty run when
    // there is no ground, so the result is then empty.
    std::erase_if(runs, [](const std::vector<Vec2>& run) { return run.size() < 2; });
    return runs;
}

// Samples a raised cosine, which is level at both feet and at the top, so the hill joins flat road
// without a kink. hill.x is the left foot, not the middle: x 5, width 10 and height 3 give (5, 0),
// (7.5, 1.5) at step 6, (10, 3) at step 12 and (15, 0) at the end. Heights start from 0;
// ReadGroundEntry adds the height of the road.
std::vector<Vec2> HillPoints(const LevelHill& hill) {
    // Rounded to thousandths, so the points read back as written in a scene file.
    auto round3 = [](double v) { return static_cast<float>(std::round(v * 1000) / 1000); };
    std::vector<Vec2> out;
    for (int i = 0; i <= kHillSegments; ++i)
        out.push_back({round3(hill.x + hill.width * i / kHillSegments),
                       round3(hill.height * (1 - std::cos(2 * M_PI * i / kHillSegments)) / 2)});
    return out;
}

// Returns a layout even when errors were reported, so the caller has to look at `errors` before
// relying on it.
LevelLayout ReadLevelFile(const ContentFile& file, ErrorSink& errors) {
    LevelLayout out;
    out.displayName = file.displayName;
    LevelReader(file, errors).Read(out);
    return out;
}

namespace {

// Gaps lie inside the ground, apart from each other, with road under the ends, the start and the
// station; what is placed over a gap (a bridge, a crane) may stand there.
template <class Fail>
void CheckGaps(const LevelLayout& level, Fail fail) {
    // Rounds to whole units for the messages only; the comparisons use the exact values.
    auto where = [](float x) { return std::to_string(static_cast<int>(std::lround(x))); };
    // Needs at least one ground point; CheckLevelLayout has returned by now if there are fewer
    // than two.
    const float from = level.ground.front().x, to = level.ground.back().x;
    for (size_t i = 0; i < level.gaps.size(); ++i) {
        const LevelGap& g = level.gaps[i];
        // A gap may not even start at the first point or finish at the last, so some road remains
        // on both sides.
        if (g.from <= from || g.to >= to)
            fail(g.where + ": the gap from x " + where(g.from) + " to " + where(g.to) +
                 " must lie inside the ground (" + where(from) + " to " + where(to) + ")");
        // Comparing with the previous gap is enough because they are sorted: if any two overlap,
        // at least one neighbouring pair does. A shared edge fails as well, so 10 to 20 followed
        // by 20 to 30 is reported.
        if (i > 0 && g.from <= level.gaps[i - 1].to)
            fail(g.where + ": the gap from x " + where(g.from) + " overlaps or touches the one before it (to x " +
                 where(level.gaps[i - 1].to) + ")");
    }
    auto solid = [&](const char* what, float x) {
        if (level.InGap(x)) fail(std::string("the ") + what + " at x " + where(x) + " is over a gap in the road");
    };
    solid("station", level.stationX);
    if (level.start) solid("start", *level.start);
    // An end without an x of its own needs no test, as it is taken to stand at the ground's edge,
    // where no valid gap can reach.
    if (level.left && level.left->x) solid("left end", *level.left->x);
    if (level.right && level.right->x) solid("right end", *level.right->x);
}

}  // namespace

// Returns the messages instead of reporting them, each starting with the level's name; an empty
// list means that no rule was broken.
std::vector<std::string> CheckLevelLayout(const LevelLayout& level) {
    std::vector<std::string> out;
    auto fail = [&](const std::string& what) { out.push_back(level.displayName + ": " + what); };
    if (level.ground.size() < 2) return out;  // already reported by the reader
    if (!level.left || !level.right)
        fail(std::string("the level needs solid ends: \"ends\": {\"left\": {\"wall\": height}, \"right\": …} (") +
             (!level.left && !level.right ? "both are"
              : !level.left               ? "the left end is"
                                          : "the right end is") +
             " missing)");
    const float from = level.ground.front().x, to = level.ground.back().x;
    auto where = [&](float x) { return std::to_string(static_cast<int>(std::lround(x))); };
    // What stands between the ends can be reached; the ends themselves stand on the ground.
    const float inFrom = level.left && level.left->x ? *level.left->x : from;
    // An end with no x falls back to the edge of the ground, which also covers an end that is
    // missing altogether, so the later checks still have limits to work with.
    const float inTo = level.right && level.right->x ? *level.right->x : to;
    for (auto [end, name] : {std::pair{&level.left, "left"}, std::pair{&level.right, "right"}})
        if (*end && (*end)->x && !level.GroundAt(*(*end)->x))
            fail(std::string("the ") + name + " end at x " + where(*(*end)->x) + " is not on the ground");
    if (inFrom >= inTo) fail("the left end must stand left of the right end");
    auto between = [&](float x) { return x > inFrom && x < inTo; };
    // The ground test keeps one mistake from giving two messages. With ground from 0 to 200 and
    // the right end at 180, a station at 190 is reported as not between the ends, while one at 250
    // gets only the message about the ground below.
    if (!between(level.stationX) && level.GroundAt(level.stationX))
        fail("the station at x " + where(level.stationX) + " is not between the ends");
    if (level.start && !between(*level.start) && level.GroundAt(*level.start))
        fail("the start at x " + where(*level.start) + " is not between the ends");
    if (!level.GroundAt(level.stationX))
        fail("the station at x " + where(level.stationX) + " is not on the ground (" + where(from) + " to " +
             where(to) + ")");
    if (level.start && !level.GroundAt(*level.start))
        fail("the start at x " + where(*level.start) + " is not on the ground (" + where(from) + " to " + where(to) +
             ")");
    // Props may stand over a gap, but decor may not. Neither is compared with the ends, so both
    // can be placed beyond them as long as there is ground at that x.
    for (const LevelPlacement& p : level.props)
        if (!level.GroundAt(p.x)) fail(p.where + ": x " + where(p.x) + " is not over the ground");
    for (const LevelDecor& d : level.decor)
        if (!level.GroundAt(d.x))
            fail(d.where + ": x " + where(d.x) + " is not over the ground");
        else if (level.InGap(d.x))
            fail(d.where + ": x " + where(d.x) + " is over a gap in the road");
    CheckGaps(level, fail);
    return out;
}

}  // namespace rumbler
