/*
 * Implements the component operations that depend on the owning object, its world or the type
 * registry.
 */
#include "platform/objects/component.h"

#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/objects/world.h"

namespace rumbler {

void SetTypeName(Component& component, std::string name) {
    component.typeName_ = std::move(name);
}

// Starts at 0, so an index never equals the -1 that marks an unknown type.
int NextComponentTypeIndex() {
    static int next = 0;
    return next++;
}

Transform& Component::transform() const {
    return owner_->transform();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // On an inactive object only the flag changes; the world is not told.
    if (!owner_ || !owner_->activeInHierarchy() || destroyed_) return;
    if (on)
        owner_->world().Activate(*this);
    else
        owner_->world().Deactivate(*this);
}

void Component::CopyFieldsTo(Component& target) const {
    // Copies nothing when the type name is not registered.
    if (const ComponentType* type = ComponentRegistry::Find(typeName_))
        for (const FieldInfo& f : type->fields) f.copy(*this, target);
}

}  // namespace rumbler
