#pragma once
#include "platform/objects/game_object.h"

namespace rumbler {

// The child at `index` among `parent`'s children, or nullptr when there is none (scene layouts
// and machine variants are looked up by position, and some may be missing).
inline GameObject* IndexedChild(const GameObject* parent, int index) {
    if (!parent || index < 0 || index >= parent->transform().childCount()) return nullptr;
    return parent->transform().children()[static_cast<size_t>(index)].get();
}

}  // namespace rumbler
