#pragma once
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/vec.h"
#include "platform/objects/ref.h"

namespace rumbler {

class GameObject;
class Component;

// A field value that does not fit its field.
struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What a field setter may need besides the value: where references are resolved. Scene loading
// resolves reference paths once the whole tree exists; code that sets fields directly can
// resolve them at once.
struct FieldContext {
    // Called with the reference text and a function that receives the object it names (or
    // nullptr); the default resolves nothing.
    std::function<void(const std::string& path, std::function<void(GameObject*)> assign)> resolveObject =
        [](const std::string&, std::function<void(GameObject*)> assign) { assign(nullptr); };
    // Asset references (sprites, sounds, templates) are kept as their names; this checks them.
    std::function<void(const std::string& kind, const std::string& name)> checkAsset = [](const std::string&,
                                                                                          const std::string&) {};
};

// Maps an object of an original tree to its copy (or returns it unchanged when outside the tree).
using ObjectMap = std::function<GameObject*(GameObject*)>;

// Re-points reference fields after Instantiate; plain values are left alone.
template <class M>
struct FieldRemap {
    static void Apply(M&, const ObjectMap&) {}
};
template <class T>
struct FieldRemap<Ref<T>> {
    static void Apply(Ref<T>& m, const ObjectMap& map);
};
template <class E>
struct FieldRemap<std::vector<E>> {
    static void Apply(std::vector<E>& m, const ObjectMap& map) {
        for (auto& e : m) FieldRemap<E>::Apply(e, map);
    }
};

[[noreturn]] inline void ThrowFieldType(const std::string& field, const char* expected, const nlohmann::json& got) {
    throw FieldError("field \"" + field + "\" expects " + expected + ", got " + got.dump());
}

// Whether a JSON number fits M without overflowing: a whole number within M's range, or a finite
// number within a float type's range (1e39 would become infinity in a float).
template <class M>
bool JsonNumberFits(const nlohmann::json& v) {
    if constexpr (std::is_floating_point_v<M>) {
        if (!v.is_number()) return false;
        const double d = v.get<double>();
        return std::isfinite(d) && std::fabs(d) <= double(std::numeric_limits<M>::max());
    } else {
        if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<M>::max());
        if (!v.is_number_integer()) return false;
        const std::int64_t i = v.get<std::int64_t>();
        if constexpr (std::is_signed_v<M>)
            return i >= std::numeric_limits<M>::min() && i <= std::numeric_limits<M>::max();
        else
            return i >= 0 && std::uint64_t(i) <= std::uint64_t(std::numeric_limits<M>::max());
    }
}

template <class M, class = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
    static constexpr const char* kTypeName = "bool";
    static void Read(bool& m, const nlohmann::json& v, FieldContext&, const std::string& f) {
        if (v.is_boolean())
            m = v.get<bool>();
        else if (v.is_number_integer())
            m = v.get<std::int64_t>() != 0;
        else
            ThrowFieldType(f, "true or false", v);
    }
    static nlohmann::json Write(bool m) { return m; }
};

template <class M>
struct FieldCodec<M, std::enable_if_t<std::is_integral_v<M> && !std::is_same_v<M, bool>>> {
    static constexpr const char* kTypeName = "int";
    static void Read(M& m, const nlohmann::json& v, FieldContext&, const std::string& f) {
        if (!v.is_number_integer()) ThrowFieldType(f, "a whole number", v);
        if (!JsonNumberFits<M>(v)) ThrowFieldType(f, "a whole number it can hold", v);
        m = v.get<M>();
    }
    static nlohmann::json Write(M m) { return m; }
};

template <class M>
struct FieldCodec<M, std::enable_if_t<std::is_floating_point_v<M>>> {
    static constexpr const char* kTypeName = "float";
    static void Read(M& m, const nlohmann::json& v, FieldContext&, const std::string& f) {
        if (!JsonNumberFits<M>(v)) ThrowFieldType(f, "a number", v);
        m = v.get<M>();
    }
    static nlohmann::json Write(M m) { return m; }
};

template <class M>
struct FieldCodec<M, std::enable_if_t<std::is_enum_v<M>>> {
    static constexpr const char* kTypeName = "enum";
    static void Read(M& m, const nlohmann::json& v, FieldContext&, const std::string& f) {
        if (!v.is_number_integer() || !JsonNumberFits<int>(v)) ThrowFieldType(f, "an enum number", v);
        m = static_cast<M>(v.get<int>());
    }
    static nlohmann::json Write(M m) { return static_cast<int>(m); }
};

template <>
struct FieldCodec<std::string> {
    static constexpr const char* kTypeName = "string";
    static void Read(std::string& m, const nlohmann::json& v, FieldContext&, const std::string& f) {
        if (!v.is_string()) ThrowFieldType(f, "text", v);
        m = v.get<std::string>();
    }
    static nlohmann::json Write(const std::string& m) { return m; }
};

inline float ReadComponent(const nlohmann::json& v, size_t i, const std::string& f, const char* what) {
    if (!v.is_array() || i >= v.size() || !JsonNumberFits<float>(v[i])) ThrowFieldType(f, what, v);
    return v[i].get<float>();
}

template <>
struct FieldCodec<Vec2> {
    static constexpr const char* kTypeName = "Vec2";
    static void Read(Vec2& m, const nlohmann::json& v, FieldContext&, const std::string& f) {
        if (!v.is_array() || v.size() != 2) ThrowFieldType(f, "[x, y]", v);
        m = {ReadComponent(v, 0, f, "[x, y]"), ReadComponent(v, 1, f, "[x, y]")};
    }
    static nlohmann::json Write(Vec2 m) { return {m.x, m.y}; }
};

template <>
struct FieldCodec<Vec3> {
    static constexpr const char* kTypeName = "Vec3";
    static void Read(Vec3& m, const nlohmann::json& v, FieldContext&, const std::string& f) {
        if (!v.is_array() || (v.size() != 2 && v.size() != 3)) ThrowFieldType(f, "[x, y, z]", v);
        m = {ReadComponent(v, 0, f, "[x, y, z]"), ReadComponent(v, 1, f, "[x, y, z]"),
             v.size() == 3 ? ReadComponent(v, 2, f, "[x, y, z]") : 0.f};
    }
    static nlohmann::json Write(Vec3 m) { return {m.x, m.y, m.z}; }
};

// Colours as [r, g, b, a] in 0..1 or as "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> {
    static constexpr const char* kTypeName = "Color";
    static void Read(Color& m, const nlohmann::json& v, FieldContext&, const std::string& f);
    static nlohmann::json Write(Color m) { return {m.r, m.g, m.b, m.a}; }
};

template <class E>
struct FieldCodec<std::vector<E>> {
    static constexpr const char* kTypeName = "list";
    static void Read(std::vector<E>& m, const nlohmann::json& v, FieldContext& ctx, const std::string& f) {
        if (!v.is_array()) ThrowFieldType(f, "a list", v);
        m.assign(v.size(), E{});
        for (size_t i = 0; i < v.size(); ++i) FieldCodec<E>::Read(m[i], v[i], ctx, f + "[" + std::to_string(i) + "]");
    }
    static nlohmann::json Write(const std::vector<E>& m) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& e : m) out.push_back(FieldCodec<E>::Write(e));
        return out;
    }
};

// A reference to another object (by path) or to a component on it.
template <class T>
struct FieldCodec<Ref<T>> {
    static constexpr const char* kTypeName = "ref";
    static void Read(Ref<T>& m, const nlohmann::json& v, FieldContext& ctx, const std::string& f) {
        if (v.is_null()) {
            m.reset();
            return;
        }
        if (!v.is_string()) ThrowFieldType(f, "an object path", v);
        Ref<T>* slot = &m;
        ctx.resolveObject(v.get<std::string>(), [slot](GameObject* o) { *slot = Resolve(o); });
    }
    static nlohmann::json Write(const Ref<T>&) { return nullptr; }

  private:
    static Ref<T> Resolve(GameObject* o);
};

}  // namespace rumbler

#include "platform/objects/field_codec_ref.h"
