#include "platform/render/sorting_offset.h"

#include "platform/objects/component_registry.h"

namespace rumbler {

namespace {
const ComponentRegistration<SortingOffset> registration{"SortingOffset", {Field("offset", &SortingOffset::offset)}};
}  // namespace

}  // namespace rumbler
