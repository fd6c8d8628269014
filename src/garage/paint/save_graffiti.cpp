/*
 * Cuts a shell's painting to the outline of the shell picture and stores it under saveName. Save
 * finds its parts through Init on the first call, masks the texture in place, refreshes the layer
 * and writes the file. The cut therefore shows on the layer too, and it adds no undo step.
 */
#include "garage/paint/save_graffiti.h"

#include "core/textures/texture_manager.h"
#include "garage/paint/painting_graffiti.h"
#include "garage/paint/shell_mask.h"
#include "platform/app/engine.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/render/art_library.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace rumbler {

void SaveGraffiti::Init() {
    if (isInit) return;
    isInit = true;
    paintingGraffiti = Ref<PaintingGraffiti>(gameObject().ComponentAt<PaintingGraffiti>("drow"));
    mainImage = Ref<Image>(gameObject().GetComponent<Image>());
    if (GameObject* drow = gameObject().Find("drow"))
        scale = {drow->transform().localScale().x, drow->transform().localScale().y};
}

void SaveGraffiti::Update() {
    if (Engine::Current().input.GetKeyDown(Key::S)) Save();
}

bool SaveGraffiti::Save() {
    Init();
    PaintingGraffiti* painting = paintingGraffiti.get();
    std::shared_ptr<Texture> texture = painting ? painting->GetTexture() : nullptr;
    // Tested before the mask, so a painting without a file name is not altered.
    if (!texture || saveName.empty()) return false;
    if (Image* shell = mainImage.get(); shell && !shell->sprite.empty()) {
        Sprite picture = ArtLibrary::Get().Load(shell->sprite);
        const RectTransform* rect = gameObject().GetComponent<RectTransform>();
        const Vec2 size = rect ? rect->rect().size : Vec2{picture.rect.width, picture.rect.height};
        // The factors are shell pixels per painting pixel: a picture 800 pixels wide shown 400
        // units wide, with the layer at scale 0.5, gives 0.5 * 800 / 400 = 1. A size of zero
        // cannot be divided by, so the painting is then saved uncut.
        if (picture.texture && size.x > 0 && size.y > 0)
            MaskToShell(*texture, *picture.texture,
                        {scale.x * picture.rect.width / size.x, scale.y * picture.rect.height / size.y});
    }
    painting->Show();
    return TextureManager::Main().SaveTexture2D(*texture, saveName);
}

void RegisterSaveGraffiti() {
    RegisterComponent<SaveGraffiti>("SaveGraffiti", {Field("saveName", &SaveGraffiti::saveName)});
}

}  // namespace rumbler
