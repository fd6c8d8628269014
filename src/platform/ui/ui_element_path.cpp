/*
 * Finds the one active UI element whose path ends in the given path by walking the tree under
 * every root. Matches are sorted into active and inactive: a single active one is the answer even
 * if inactive ones match too, and otherwise the lists supply the candidates for the error text.
 */
#include "platform/ui/ui_element_path.h"

#include <vector>

#include "platform/objects/world.h"
#include "platform/ui/rect_transform.h"

namespace rumbler {

namespace {

constexpr size_t kListed = 5;

bool PathMatches(const std::string& full, std::string_view path) {
    if (full.size() < path.size() || full.compare(full.size() - path.size(), path.size(), path) != 0) return false;
    // The ending must begin at a slash: "Btn" matches "Canvas/Btn" but not "Canvas/BigBtn". Equal
    // lengths are settled first, which keeps the index from going below zero.
    return full.size() == path.size() || full[full.size() - path.size() - 1] == '/';
}

void Collect(const GameObject& object, std::string_view path, std::vector<GameObject*>& active,
             std::vector<std::string>& inactive) {
    if (object.GetComponent<RectTransform>() && PathMatches(object.Path(), path)) {
        if (object.activeInHierarchy())
            active.push_back(const_cast<GameObject*>(&object));
        else
            inactive.push_back(object.Path());
    }
    // The walk goes on below inactive objects, so that the error can name matches there.
    for (auto& child : object.transform().children()) Collect(*child, path, active, inactive);
}

std::string Listing(const std::vector<std::string>& paths) {
    std::string out;
    for (size_t i = 0; i < paths.size() && i < kListed; ++i) out += (i ? ", " : "") + paths[i];
    if (paths.size() > kListed) out += ", …";
    return out;
}

}  // namespace

// Leading slashes are dropped, so "/Btn" means the same as "Btn" and still matches at any depth.
UiElementMatch FindUiElement(const World& world, std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    std::string quoted = "\"" + std::string(path) + "\"";
    if (path.empty()) return {nullptr, "an empty UI element path"};
    std::vector<GameObject*> active;
    std::vector<std::string> inactive;
    for (GameObject* root : world.Roots()) Collect(*root, path, active, inactive);
    if (active.size() == 1) return {active.front(), {}};
    if (active.empty()) {
        std::string error = "no active UI element matches " + quoted;
        if (!inactive.empty()) error += " (inactive: " + Listing(inactive) + ")";
        return {nullptr, error};
    }
    std::vector<std::string> paths;
    for (GameObject* o : active) paths.push_back(o->Path());
    return {nullptr, quoted + " names " + std::to_string(active.size()) + " active UI elements: " + Listing(paths) +
                         "; give more of the path"};
}

}  // namespace rumbler
