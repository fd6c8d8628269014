/*
 * Reads the two ends of a moving part's travel from its tag table. Both must parse, or the caller
 * gets nullopt and an error is logged with the object's path.
 */
#include "vehicle/energy/travel_limits.h"

#include <charconv>

#include "platform/log/log.h"
#include "platform/objects/game_object.h"
#include "vehicle/parts/get_tag.h"

namespace rumbler {

namespace {

std::optional<float> ReadLimit(const GetTag::Table& table, const char* key) {
    auto it = table.find(key);
    float value = 0;
    if (it == table.end() || !ParseDecimal(it->second, value)) return std::nullopt;
    return value;
}

}  // namespace

bool ParseDecimal(const std::string& text, float& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    while (first < last && *first == ' ') ++first;
    while (last > first && last[-1] == ' ') --last;
    // std::from_chars rejects a leading plus sign, so it is skipped by hand.
    if (first < last && *first == '+') ++first;
    auto [end, error] = std::from_chars(first, last, out);
    // The whole text must be used up: "12,5" stops at the comma and fails, though out already
    // holds 12, so callers must ignore out on false.
    return error == std::errc{} && end == last;
}

std::optional<TravelLimits> ReadTravelLimits(GameObject& object) {
    if (auto* tags = object.GetComponent<GetTag>()) {
        const GetTag::Table& table = tags->getTag();
        auto min = ReadLimit(table, "最小值");
        auto max = ReadLimit(table, "最大值");
        if (min && max) return TravelLimits{*min, *max};
    }
    Log::Error(object.Path() + ": needs a GetTag with decimal numbers under \"最小值\" and \"最大值\"");
    return std::nullopt;
}

}  // namespace rumbler
