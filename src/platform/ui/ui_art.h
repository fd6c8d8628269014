#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/app/engine_system.h"
#include "platform/math/vec.h"

namespace rumbler {

struct Sprite;
class Texture;

// Where UI graphics find their art. The renderer installs these; while a function is missing
// (headless tests, no renderer yet) images paint as plain rectangles of their colour.
class UiArt : public EngineSystem {
  public:
    // The sprite of an art name, nullptr when there is none. The sprite must outlive the frame.
    std::function<const Sprite*(const std::string& name)> findSprite;
    // A sprite's natural size in pixels (its aspect is what preserveAspect keeps).
    std::function<Vec2(const Sprite&)> spriteSize;

    // The sprite named `name`, or nullptr (no lookup installed, empty or unknown name).
    const Sprite* SpriteNamed(const std::string& name) const;
};

}  // namespace rumbler
