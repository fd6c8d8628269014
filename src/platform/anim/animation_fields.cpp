/*
 * Converts animation data between JSON and the four animation types. Each Read rejects unknown
 * keys, resets its target and fills it key by key, so an absent optional key keeps its default;
 * errors carry the dotted path of the field. States and animations pass their track lists to the
 * codec for vectors of KeyframeTrack. A key added to a Write must also go into the list given to
 * ExpectObject, or Read refuses the written data.
 */
#include "platform/anim/animation_fields.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

namespace rumbler {

namespace {

using nlohmann::json;

// Reading and writing share this table. A property without a row cannot be read, and PropertyName
// would write it as "position".
constexpr std::array<std::pair<AnimatedProperty, std::string_view>, 5> kPropertyNames = {{
    {AnimatedProperty::Position, "position"},
    {AnimatedProperty::Rotation, "rotation"},
    {AnimatedProperty::Scale, "scale"},
    {AnimatedProperty::Color, "color"},
    {AnimatedProperty::Active, "active"},
}};

// Throws for a value that is not an object or has a key outside `known`.
void ExpectObject(const json& v, const std::string& f, std::initializer_list<std::string_view> known) {
    if (!v.is_object()) ThrowFieldType(f, "an object", v);
    for (const auto& [key, value] : v.items())
        if (std::find(known.begin(), known.end(), key) == known.end())
            throw FieldError("field \"" + f + "\" has no key \"" + key + "\"");
}

// Leaves `out` untouched when the key is absent. The key is appended to f so that an error names
// the nested field.
template <class T>
void ReadKey(const json& v, const char* key, T& out, FieldContext& ctx, const std::string& f) {
    if (auto it = v.find(key); it != v.end()) FieldCodec<T>::Read(out, *it, ctx, f + "." + key);
}

template <class T>
void ReadRequired(const json& v, const char* key, T& out, FieldContext& ctx, const std::string& f) {
    if (!v.contains(key)) throw FieldError("field \"" + f + "\" needs \"" + key + "\"");
    ReadKey(v, key, out, ctx, f);
}

AnimatedProperty ReadProperty(const json& v, const std::string& f) {
    // A value that is not a string matches no row and ends in the same error as an unknown name.
    for (const auto& [property, name] : kPropertyNames)
        if (v.is_string() && v.get<std::string>() == name) return property;
    ThrowFieldType(f, "position, rotation, scale, color or active", v);
}

std::string_view PropertyName(AnimatedProperty property) {
    for (const auto& [p, name] : kPropertyNames)
        if (p == property) return name;
    return "position";
}

Keyframe ReadKeyframe(const json& v, AnimatedProperty property, const std::string& f) {
    const auto range = ValueCountsOf(property);
    // The first element is the time: [0.5, 1, 2] gives count 2, time 0.5 and values 1 and 2. A
    // value that is not an array gets -1, to fail the range test.
    const int count = v.is_array() ? static_cast<int>(v.size()) - 1 : -1;
    if (count < range.min || count > range.max)
        ThrowFieldType(f, "[time, values…] with the value count of its property", v);
    Keyframe k;
    k.time = ReadComponent(v, 0, f, "a number");
    k.count = count;
    for (int i = 0; i < count; ++i) k.values[i] = ReadComponent(v, i + 1, f, "a number");
    return k;
}

}  // namespace

void FieldCodec<KeyframeTrack>::Read(KeyframeTrack& m, const json& v, FieldContext& ctx, const std::string& f) {
    ExpectObject(v, f, {"path", "property", "keys"});
    m = {};
    ReadKey(v, "path", m.path, ctx, f);
    if (!v.contains("property")) throw FieldError("field \"" + f + "\" needs \"property\"");
    // Read before the keys, because it decides how many values each key may hold.
    m.property = ReadProperty(v["property"], f + ".property");
    const json& keys = v.value("keys", json::array());
    if (!keys.is_array()) ThrowFieldType(f + ".keys", "a list of keys", keys);
    for (size_t i = 0; i < keys.size(); ++i)
        m.keys.push_back(ReadKeyframe(keys[i], m.property, f + ".keys[" + std::to_string(i) + "]"));
    // Keys may be listed in any order; the stable sort puts them in time order and leaves keys of
    // equal time as the file has them.
    std::stable_sort(m.keys.begin(), m.keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

json FieldCodec<KeyframeTrack>::Write(const KeyframeTrack& m) {
    json keys = json::array();
    for (const auto& k : m.keys) {
        // The braces make a one-element array, [time], to which the values are appended.
        json key = {k.time};
        for (int i = 0; i < k.count; ++i) key.push_back(k.values[i]);
        keys.push_back(key);
    }
    return {{"path", m.path}, {"property", PropertyName(m.property)}, {"keys", keys}};
}

void FieldCodec<AnimatorState>::Read(AnimatorState& m, const json& v, FieldContext& ctx, const std::string& f) {
    ExpectObject(v, f, {"name", "length", "loop", "next", "speed", "tracks"});
    m = {};
    ReadRequired(v, "name", m.name, ctx, f);
    ReadKey(v, "length", m.length, ctx, f);
    ReadKey(v, "loop", m.loop, ctx, f);
    // Not checked against the other states here; Animator::Advance looks the name up and stays in
    // the state when none matches.
    ReadKey(v, "next", m.next, ctx, f);
    ReadKey(v, "speed", m.speed, ctx, f);
    ReadKey(v, "tracks", m.tracks, ctx, f);
    // Zero passes, and Animator::ApplyPose then shows the pose at time 0.
    if (m.length < 0) ThrowFieldType(f + ".length", "seconds, not negative", v["length"]);
}

json FieldCodec<AnimatorState>::Write(const AnimatorState& m) {
    return {{"name", m.name},   {"length", m.length},
            {"loop", m.loop},   {"next", m.next},
            {"speed", m.speed}, {"tracks", FieldCodec<std::vector<KeyframeTrack>>::Write(m.tracks)}};
}

void FieldCodec<AnimatorTransition>::Read(AnimatorTransition& m, const json& v, FieldContext& ctx,
                                          const std::string& f) {
    ExpectObject(v, f, {"from", "trigger", "to"});
    m = {};
    ReadKey(v, "from", m.from, ctx, f);
    ReadRequired(v, "trigger", m.trigger, ctx, f);
    // An unknown target is accepted here; Animator::TakeTransition passes over such a transition.
    ReadRequired(v, "to", m.to, ctx, f);
}

json FieldCodec<AnimatorTransition>::Write(const AnimatorTransition& m) {
    return {{"from", m.from}, {"trigger", m.trigger}, {"to", m.to}};
}

void FieldCodec<ArmatureAnimation>::Read(ArmatureAnimation& m, const json& v, FieldContext& ctx, const std::string& f) {
    ExpectObject(v, f, {"name", "duration", "playTimes", "tracks"});
    m = {};
    ReadRequired(v, "name", m.name, ctx, f);
    ReadKey(v, "duration", m.duration, ctx, f);
    ReadKey(v, "playTimes", m.playTimes, ctx, f);
    ReadKey(v, "tracks", m.tracks, ctx, f);
    // The range checks come after the reads, so a throw leaves m holding the refused data.
    if (m.duration < 0) ThrowFieldType(f + ".duration", "seconds, not negative", v["duration"]);
    if (m.playTimes < 0) ThrowFieldType(f + ".playTimes", "0 (forever) or more", v["playTimes"]);
}

json FieldCodec<ArmatureAnimation>::Write(const ArmatureAnimation& m) {
    return {{"name", m.name},
            {"duration", m.duration},
            {"playTimes", m.playTimes},
            {"tracks", FieldCodec<std::vector<KeyframeTrack>>::Write(m.tracks)}};
}

}  // namespace rumbler
