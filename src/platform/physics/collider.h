#pragma once
#include <vector>

#include "platform/math/vec.h"
#include "platform/objects/component.h"
#include "platform/objects/component_registry.h"
#include "platform/physics/collider_shape.h"

namespace rumbler {

class Rigidbody;
struct ColliderRecord;

// A solid or trigger outline. It belongs to the body of the nearest Rigidbody on its object or
// above it (several colliders make one compound body); without one it is a static body of its
// own. Its outline follows the object's transform, scale included.
//
// Contacts are reported to the components of the collider's object and, when the body's
// Rigidbody sits on an ancestor, to that object's components too. Each physics step a touching
// pair gets exactly one of enter, stay or exit: the step it begins touching gets enter only, so
// a handler that acts on enter and on stay never acts twice in one step.
//
// Outline fields (offset, size, radius, points) are read when the collider joins the
// simulation; after changing them at run time call Refresh(). friction, bounciness, density and
// isTrigger are picked up on the next step.
class Collider : public Component {
  public:
    Vec2 offset;             // world units in the object's frame, before scale
    float friction = 0.4f;   // 0..1, mixed as the geometric mean of the two colliders
    float bounciness = 0;    // 0..1
    float density = 1;       // kilograms per square world unit; sets the body's mass unless it fixes one
    bool isTrigger = false;  // reports overlaps, does not push

    // The Rigidbody whose body holds this collider, nullptr for a static collider of its own.
    Rigidbody* attachedRigidbody() const;
    // Rebuilds the outline from the current fields.
    void Refresh();
    // True while the collider takes part in the simulation.
    bool simulated() const { return record_ != nullptr; }

    // The outline pieces in the object's frame, offset included.
    virtual void BuildShapes(std::vector<ColliderShape>& out) const = 0;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    ColliderRecord* record_ = nullptr;
};

// The fields every collider type registers, followed by its own.
template <class T>
std::vector<FieldInfo> ColliderFields(std::vector<FieldInfo> own) {
    std::vector<FieldInfo> fields{Field<T, Vec2>("offset", &T::offset), Field<T, float>("friction", &T::friction),
                                  Field<T, float>("bounciness", &T::bounciness),
                                  Field<T, float>("density", &T::density), Field<T, bool>("isTrigger", &T::isTrigger)};
    for (auto& f : own) fields.push_back(std::move(f));
    return fields;
}

}  // namespace rumbler
