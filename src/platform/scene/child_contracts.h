#pragma once
#include <string>
#include <vector>

namespace rumbler {

class GameObject;

// Every required child (ComponentType::children) missing below `root`, one message each:
// "<file>: <object>: <Component> needs the child \"<path>\"", the object's path taken from
// below `root`, which is a holder and not part of the file.
std::vector<std::string> MissingRequiredChildren(const GameObject& root, const std::string& file);

}  // namespace rumbler
