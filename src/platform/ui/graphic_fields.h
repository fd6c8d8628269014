#pragma once
#include <vector>

#include "platform/objects/component_registry.h"
#include "platform/ui/graphic.h"

namespace rumbler {

// The registered fields every graphic type shares, followed by the type's own.
template <class T>
std::vector<FieldInfo> GraphicFields(std::vector<FieldInfo> own) {
    std::vector<FieldInfo> fields{Field<T, Color>("color", &T::color),
                                  Field<T, bool>("raycastTarget", &T::raycastTarget)};
    for (auto& f : own) fields.push_back(std::move(f));
    return fields;
}

}  // namespace rumbler
