/*
 * Registers the SortingOffset component together with its one field, offset.
 */
#include "platform/render/sorting_offset.h"

#include "platform/objects/component_registry.h"

namespace rumbler {

void RegisterSortingOffset() {
    RegisterComponent<SortingOffset>("SortingOffset", {Field("offset", &SortingOffset::offset)});
}

}  // namespace rumbler
