/*
 * Compares built objects with the children their component types declare. The walk goes depth
 * first from each child of the root, reporting an object's own gaps before those of its
 * descendants.
 */
#include "platform/scene/child_contracts.h"

#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"

namespace rumbler {

namespace {

void CheckObject(const GameObject& object, const std::string& path, const std::string& file,
                 std::vector<std::string>& out) {
    for (const auto& component : object.components()) {
        // A component whose type isn't registered declares no children and is skipped. Required
        // paths are looked up from the object that holds the component, not from the root.
        const ComponentType* type = ComponentRegistry::Find(component->typeName());
        if (!type) continue;
        for (const ChildPath& child : type->children)
            if (child.required && !object.Find(child.path))
                out.push_back(file + ": " + path + ": " + type->name + " needs the child \"" + child.path + "\"");
    }
    for (const auto& child : object.transform().children()) {
        CheckObject(*child, path + "/" + child->name, file, out);
    }
}

}  // namespace

std::vector<std::string> MissingRequiredChildren(const GameObject& root, const std::string& file) {
    std::vector<std::string> out;
    for (const auto& child : root.transform().children()) {
        CheckObject(*child, child->name, file, out);
    }
    return out;
}

}  // namespace rumbler
