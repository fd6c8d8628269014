#pragma once
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"

namespace rumbler {

// Shows or hides a part of a plane that a scene may leave out.
inline void SetShown(GameObject* part, bool shown) {
    if (part) part->SetActive(shown);
}
inline void SetShown(const Ref<GameObject>& part, bool shown) {
    SetShown(part.get(), shown);
}

}  // namespace rumbler
