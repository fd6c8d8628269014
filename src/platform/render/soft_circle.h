#pragma once
#include <memory>

#include "platform/render/texture.h"

namespace rumbler {

// A white disc whose alpha falls off smoothly towards its edge (particles, glows), shared.
std::shared_ptr<Texture> SoftCircleTexture();

}  // namespace rumbler
