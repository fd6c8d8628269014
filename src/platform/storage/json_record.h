#pragma once

// Records persisted as compact JSON with their members in declaration order.
//
//   struct LevelProperty { int level = 0; int setLevel = 0; bool isOpen = false;
//                          std::vector<int> nextLevels; };
//   RUMBLER_JSON_RECORD(LevelProperty, level, setLevel, isOpen, nextLevels)
//
//   WriteRecord(property)  -> {"level":1,"setLevel":0,"isOpen":true,"nextLevels":[2,8]}
//   ReadRecord<LevelProperty>(text, &error)
//
// The macro goes in the namespace of the struct (argument-dependent lookup finds the functions it
// defines), and gives to_json / from_json on nlohmann::ordered_json, so records nest in records and
// in standard containers. Reading takes each member that is present and sets a missing one to its
// zero value: 0, false, "", an empty container, or for a nested record that record with every
// member zero. The struct's own member defaults are deliberately not used for missing members.
// A member of the wrong type throws JsonRecordError naming the member's path ("levels.isOpen"); so
// does a number an integer member cannot hold exactly (1e30, 2.5).
// Members the record does not declare are ignored when reading.

#include <nlohmann/json.hpp>

#include "platform/storage/json_nesting.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace rumbler {

class JsonRecordError : public std::runtime_error {
  public:
    JsonRecordError(std::string member, std::string problem)
        : std::runtime_error(member.empty() ? problem : member + ": " + problem),
          member_(std::move(member)),
          problem_(std::move(problem)) {}

    // Dotted path of the member that failed; empty when the record itself is not an object.
    const std::string& member() const { return member_; }
    const std::string& problem() const { return problem_; }

  private:
    std::string member_;
    std::string problem_;
};

namespace json_record_detail {

template <class T>
concept Record = requires(const T* record) {
    RumblerJsonRecordMarker(record);
};

// The message of a nlohmann exception without its "[json.exception.type_error.302] " prefix.
std::string ProblemText(const nlohmann::ordered_json::exception& error);

void RequireObject(const nlohmann::ordered_json& json);

// Whether a JSON number is a whole number that T holds exactly.
template <class T>
bool FitsInteger(const nlohmann::ordered_json& number) {
    using Limits = std::numeric_limits<T>;
    if (number.is_number_unsigned()) return number.get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max());
    if (number.is_number_integer()) {
        const std::int64_t v = number.get<std::int64_t>();
        return v >= static_cast<std::int64_t>(Limits::min()) &&
               (v < 0 || static_cast<std::uint64_t>(v) <= static_cast<std::uint64_t>(Limits::max()));
    }
    // Both bounds are powers of two (or 0), so exact in a double.
    const double v = number.get<double>();
    return std::isfinite(v) && std::trunc(v) == v && v >= static_cast<double>(Limits::min()) &&
           v < std::ldexp(1.0, Limits::digits);
}

template <class T>
struct IsVector : std::false_type {};
template <class U, class A>
struct IsVector<std::vector<U, A>> : std::true_type {};

// The first number in `json` that an integer of T (or inside a list of them) cannot hold.
template <class T>
const nlohmann::ordered_json* FirstUnfitInteger(const nlohmann::ordered_json& json) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        return json.is_number() && !FitsInteger<T>(json) ? &json : nullptr;
    } else if constexpr (IsVector<T>::value) {
        if (json.is_array())
            for (const auto& element : json)
                if (auto* bad = FirstUnfitInteger<typename T::value_type>(element)) return bad;
    }
    return nullptr;
}

template <class T>
T ZeroValue() {
    T zero{};
    if constexpr (Record<T>) from_json(nlohmann::ordered_json::object(), zero);
    return zero;
}

template <class T>
void ReadMember(const nlohmann::ordered_json& json, const char* name, T& out) {
    const auto found = json.find(name);
    if (found == json.end()) {
        out = ZeroValue<T>();
        return;
    }
    // nlohmann would read true as 1 into a number; a flag where a number belongs is a wrong type.
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        if (found->is_boolean()) throw JsonRecordError(name, "type must be number, but is boolean");
    }
    // nlohmann converts 1e30 or 4294967296 into an int with a plain cast, which is undefined.
    if (const nlohmann::ordered_json* bad = FirstUnfitInteger<T>(*found))
        throw JsonRecordError(name, "number " + bad->dump() + " is not a whole number in range");
    try {
        found->get_to(out);
    } catch (const JsonRecordError& inner) {
        // A nested record failed: prefix this member to its path.
        std::string path = name;
        if (!inner.member().empty()) path += "." + inner.member();
        throw JsonRecordError(std::move(path), inner.problem());
    } catch (const nlohmann::ordered_json::exception& error) {
        throw JsonRecordError(name, ProblemText(error));
    }
}

}  // namespace json_record_detail

template <class T>
nlohmann::ordered_json ToJson(const T& record) {
    return nlohmann::ordered_json(record);
}

// Throws JsonRecordError when a member has the wrong type.
template <class T>
T FromJson(const nlohmann::ordered_json& json) {
    T record{};
    from_json(json, record);
    return record;
}

// Compact text, exactly nlohmann's dump() of the ordered object.
template <class T>
std::string WriteRecord(const T& record) {
    return ToJson(record).dump();
}

// nullopt on text that is not JSON, nests deeper than kMaxJsonNesting, is not an object, or has a
// member of the wrong type (a whole-number member holding a fraction or a number it cannot hold
// counts as one); `error` then says why.
template <class T>
std::optional<T> ReadRecord(std::string_view text, std::string* error = nullptr) {
    if (auto deep = FindTooDeepNesting(text)) {
        if (error != nullptr)
            *error =
                "nested deeper than " + std::to_string(kMaxJsonNesting) + " levels at byte " + std::to_string(*deep);
        return std::nullopt;
    }
    try {
        return FromJson<T>(nlohmann::ordered_json::parse(text));
    } catch (const JsonRecordError& failure) {
        if (error != nullptr) *error = failure.what();
    } catch (const nlohmann::ordered_json::exception& failure) {
        if (error != nullptr) *error = json_record_detail::ProblemText(failure);
    }
    return std::nullopt;
}

}  // namespace rumbler

// Applies macro(x) to each further argument; each rescan of EXPAND1 takes one step, and EXPAND
// rescans 4^4 = 256 times, so a record may have up to 256 members.
#define RUMBLER_PP_PARENS ()
#define RUMBLER_PP_EXPAND(...) \
    RUMBLER_PP_EXPAND4(RUMBLER_PP_EXPAND4(RUMBLER_PP_EXPAND4(RUMBLER_PP_EXPAND4(__VA_ARGS__))))
#define RUMBLER_PP_EXPAND4(...) \
    RUMBLER_PP_EXPAND3(RUMBLER_PP_EXPAND3(RUMBLER_PP_EXPAND3(RUMBLER_PP_EXPAND3(__VA_ARGS__))))
#define RUMBLER_PP_EXPAND3(...) \
    RUMBLER_PP_EXPAND2(RUMBLER_PP_EXPAND2(RUMBLER_PP_EXPAND2(RUMBLER_PP_EXPAND2(__VA_ARGS__))))
#define RUMBLER_PP_EXPAND2(...) \
    RUMBLER_PP_EXPAND1(RUMBLER_PP_EXPAND1(RUMBLER_PP_EXPAND1(RUMBLER_PP_EXPAND1(__VA_ARGS__))))
#define RUMBLER_PP_EXPAND1(...) __VA_ARGS__
#define RUMBLER_PP_FOR_EACH(macro, ...) __VA_OPT__(RUMBLER_PP_EXPAND(RUMBLER_PP_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define RUMBLER_PP_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(RUMBLER_PP_FOR_EACH_AGAIN RUMBLER_PP_PARENS(macro, __VA_ARGS__))
#define RUMBLER_PP_FOR_EACH_AGAIN() RUMBLER_PP_FOR_EACH_STEP

#define RUMBLER_JSON_WRITE_MEMBER(member) json[#member] = record.member;
#define RUMBLER_JSON_READ_MEMBER(member) ::rumbler::json_record_detail::ReadMember(json, #member, record.member);

#define RUMBLER_JSON_RECORD(Type, ...)                                        \
    [[maybe_unused]] inline void RumblerJsonRecordMarker(const Type*) {}      \
    inline void to_json(nlohmann::ordered_json& json, const Type& record) {   \
        json = nlohmann::ordered_json::object();                              \
        RUMBLER_PP_FOR_EACH(RUMBLER_JSON_WRITE_MEMBER, __VA_ARGS__)           \
    }                                                                         \
    inline void from_json(const nlohmann::ordered_json& json, Type& record) { \
        ::rumbler::json_record_detail::RequireObject(json);                   \
        RUMBLER_PP_FOR_EACH(RUMBLER_JSON_READ_MEMBER, __VA_ARGS__)            \
    }
