#pragma once
// What the trackside mechanisms share: finding their parts by path, binding their push buttons
// and holding lightning off over the vehicle.
#include <string>
#include <string_view>

#include "platform/log/log.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"
#include "vehicle/parts/device_btn.h"

namespace rumbler {

class Collider;

// The object at `path` under `root`; a missing part is a scene error and is logged.
GameObject* RequirePart(const GameObject& root, std::string_view path);

template <class T>
T* RequirePart(const GameObject& root, std::string_view path) {
    GameObject* part = RequirePart(root, path);
    T* component = part ? part->GetComponent<T>() : nullptr;
    if (part && !component) Log::Error(part->Path() + ": the mechanism expects a component here");
    return component;
}

// The button at `path` under the owner's object, calling `onPush` on the owner for as long as
// the owner exists.
template <class T>
Ref<DeviceBtn> BindButton(T& owner, std::string_view path, void (T::*onPush)()) {
    DeviceBtn* button = RequirePart<DeviceBtn>(owner.gameObject(), path);
    if (button)
        button->onClick = [self = Ref<T>(&owner), onPush] {
            if (T* o = self.get()) (o->*onPush)();
        };
    return Ref<DeviceBtn>(button);
}

// Moves a push button by `by` (its parent's units) and makes that its new rest: the slider that
// holds it on its parent's body is connected again there, and the button re-arms from there.
void ReseatButton(DeviceBtn& button, Vec3 by);

// Sends "StopLightning" when `other` belongs to the vehicle's driving body.
void HoldOffLightning(const Collider& other);

// Plays a mechanism's effect once, now.
void PlayMechanismSound(const std::string& name);

}  // namespace rumbler
