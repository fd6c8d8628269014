#pragma once
#include <optional>
#include <string>

namespace rumbler {

class GameObject;

// The two ends of a lever's or gauge's travel, authored as the "最小值" and "最大值" entries of
// the GetTag table on the moving object.
struct TravelLimits {
    float min = 0;
    float max = 0;
    float span() const { return max - min; }
};

// nullopt, with an error line naming the object, when the table, a key or a number is missing:
// the limits are required scene content, and the device then stays at rest.
std::optional<TravelLimits> ReadTravelLimits(GameObject& object);

// Parses authored decimal text ("-35.5", " 2 "); false when it is not one number.
bool ParseDecimal(const std::string& text, float& out);

}  // namespace rumbler
