/*
 * Gives a mask's shape in the world, loading its art when the name changes.
 */
#include "platform/render/sprite_mask.h"

#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/render/art_library.h"
#include "platform/render/sprite_renderer.h"

namespace rumbler {

WorldQuad SpriteMask::WorldShape() {
    // The second test repeats the load on each call for as long as it has given no valid sprite.
    if (loadedName_ != sprite || !loaded_.valid()) {
        loadedName_ = sprite;
        loaded_ = ArtLibrary::Get().Load(sprite);
    }
    return SpriteWorldQuad(loaded_, transform());
}

void RegisterSpriteMask() {
    RegisterComponent<SpriteMask>("SpriteMask", {Field("sprite", &SpriteMask::sprite)});
}

}  // namespace rumbler
