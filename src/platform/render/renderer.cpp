/*
 * Numbers renderers in construction order, the last tie-breaker when sorting draws.
 */
#include "platform/render/renderer.h"

namespace rumbler {

namespace {
unsigned long long nextCreationIndex = 0;
}  // namespace

Renderer::Renderer() : creationIndex_(nextCreationIndex++) {}

}  // namespace rumbler
