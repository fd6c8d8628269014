/*
 * Looks up a sprite through the installed function and warns once for each name that has none.
 */
#include "platform/ui/ui_art.h"

#include "platform/log/log.h"

namespace rumbler {

const Sprite* UiArt::SpriteNamed(const std::string& name) const {
    if (name.empty() || !findSprite) return nullptr;
    const Sprite* sprite = findSprite(name);
    if (!sprite) Log::WarningOnce("ui-sprite:" + name, "UI image: no sprite named \"" + name + "\"");
    return sprite;
}

}  // namespace rumbler
