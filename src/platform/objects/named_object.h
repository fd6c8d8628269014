#pragma once
#include <string>

#include "platform/objects/ref.h"

namespace rumbler {

class GameObject;
class World;

// An object looked up by its name and remembered: later calls answer the same object without
// walking the scene again while it lives, is not being destroyed, belongs to the world asked
// about and still carries the name. Inactive objects are found too; the caller checks the state.
class NamedObject {
  public:
    explicit NamedObject(std::string name) : name_(std::move(name)) {}

    GameObject* Find(const World& world);

  private:
    std::string name_;
    Ref<GameObject> found_;
};

}  // namespace rumbler
