#include "platform/ui/ui_art_install.h"

#include <map>
#include <memory>

#include "platform/app/engine.h"
#include "platform/render/art_library.h"
#include "platform/ui/ui_art.h"

namespace rumbler {

void InstallUiArt(Engine& engine) {
    auto& ui = engine.System<UiArt>();
    if (ui.findSprite) return;
    // Sprites stay in this map for the engine's life, so the pointers handed out stay valid.
    auto sprites = std::make_shared<std::map<std::string, Sprite, std::less<>>>();
    ui.findSprite = [sprites](const std::string& name) -> const Sprite* {
        auto it = sprites->find(name);
        if (it == sprites->end()) it = sprites->emplace(name, ArtLibrary::Get().Load(name)).first;
        return &it->second;
    };
    ui.spriteSize = [](const Sprite& s) {
        // Authored pixels: rasters made larger carry a proportionally larger pixelsPerUnit.
        return Vec2{s.rect.width, s.rect.height} * (100 / s.pixelsPerUnit);
    };
}

}  // namespace rumbler
