/*
 * Turns a resolved object into the handle a reference field stores, and after a tree is copied
 * swaps that handle for its counterpart in the new tree.
 */
#pragma once
// Resolution of reference fields needs the complete GameObject type.
#include "platform/objects/game_object.h"

namespace rumbler {

template <class T>
Ref<T> FieldCodec<Ref<T>>::Resolve(GameObject* o) {
    if (!o) return {};
    if constexpr (std::is_same_v<T, GameObject>) {
        return Ref<GameObject>(o);
    } else {
        return Ref<T>(o->GetComponent<T>());
    }
}

template <class T>
void FieldRemap<Ref<T>>::Apply(Ref<T>& m, const ObjectMap& map) {
    T* target = m.get();
    if (!target) return;
    if constexpr (std::is_same_v<T, GameObject>) {
        m = Ref<GameObject>(map(target));
    } else {
        GameObject* copy = map(&target->gameObject());
        // A target outside the copied tree maps to itself, and its handle stays as it is.
        if (copy != &target->gameObject()) m = Ref<T>(copy->template GetComponent<T>());
    }
}

}  // namespace rumbler
