#pragma once
#include <vector>

#include "platform/objects/component_registry.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"

namespace rumbler {

// A joint type's registered fields: the ones every joint has (connectedBody, collideConnected),
// then its own.
template <class T>
std::vector<FieldInfo> JointFields(std::vector<FieldInfo> own) {
    std::vector<FieldInfo> fields{Field<T, Ref<Rigidbody>>("connectedBody", &T::connectedBody),
                                  Field<T, bool>("collideConnected", &T::collideConnected)};
    for (FieldInfo& f : own) fields.push_back(std::move(f));
    return fields;
}

}  // namespace rumbler
