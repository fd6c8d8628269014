/*
 * Paints a tinted sprite or a plain rectangle, and works out in advance which sprite sizes that
 * painting needs. Paint looks the sprite up, fits it to the element and clips it when only a part
 * is to show. WantArt repeats the fitting arithmetic from the authored size, so a change to the
 * scaling in FittedPlacement has to be made there too.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

#include "platform/app/engine.h"
#include "platform/ui/graphic_fields.h"
#include "platform/ui/ui_art.h"

namespace rumbler {

UiPlacement Image::FittedPlacement(const Sprite* art) const {
    UiPlacement p = Placement();
    const UiArt& lookup = Engine::Current().System<UiArt>();
    if (!preserveAspect || !art || !lookup.spriteSize) return p;
    Vec2 natural = lookup.spriteSize(*art);
    if (natural.x <= 0 || natural.y <= 0 || p.rect.width <= 0 || p.rect.height <= 0) return p;
    // The smaller ratio keeps the whole sprite inside. A 100 by 50 sprite in a 300 by 100 rect
    // gets min(3, 2) = 2, so it is drawn 200 by 100 and starts 50 pixels in from the left.
    float fit = std::min(p.rect.width / natural.x, p.rect.height / natural.y);
    Vec2 size = natural * fit;
    p.rect = {p.rect.x + (p.rect.width - size.x) / 2, p.rect.y + (p.rect.height - size.y) / 2, size.x, size.y};
    return p;
}

ScreenRect Image::FilledBox(const ScreenRect& box) const {
    // Amounts outside 0 to 1 act as empty or full. At 0.25 a box 200 wide shows 50, starting at
    // box.x, or at box.x + 150 when fillOrigin is 1.
    float f = std::clamp(fillAmount, 0.f, 1.f);
    ScreenRect part = box;
    if (fillMethod == FillMethod::Horizontal) {
        part.width = box.width * f;
        if (fillOrigin == 1) part.x = box.x + box.width - part.width;
    } else {
        part.height = box.height * f;
        if (fillOrigin == 1) part.y = box.y + box.height - part.height;
    }
    return part;
}

void Image::Paint(ScreenPainter& painter, float alpha) const {
    Color tint = Tint(alpha);
    if (tint.a <= 0) return;
    bool filled = type == ImageType::Filled;
    if (filled && fillAmount <= 0) return;
    const Sprite* art = Engine::Current().System<UiArt>().SpriteNamed(sprite);
    if (!art) {
        ScreenRect box = ScreenBox();
        painter.FillRect(filled ? FilledBox(box) : box, tint);
        return;
    }
    UiPlacement place = FittedPlacement(art);
    // A fill crops the whole sprite rather than squeezing it.
    if (filled) painter.PushClip(FilledBox(ScreenBox()));
    painter.DrawSprite(*art, place.rect, tint, place.degrees);
    // Has to match the push above, or the clip would stay in force for whatever is painted next.
    if (filled) painter.PopClip();
}

void Image::WantArt(std::vector<ArtLibrary::Request>& out) const {
    if (sprite.empty() || color.a <= 0 || !isActiveAndEnabled()) return;
    const Vec2 authored = ArtLibrary::Get().SvgAuthoredSize(sprite);
    if (authored.x <= 0 || authored.y <= 0) return;
    // The rect DrawSprite is given, as FittedPlacement works it out from the authored size.
    const ScreenRect box = Placement().rect;
    const float w = std::abs(box.width) / authored.x, h = std::abs(box.height) / authored.y;
    // Stretched art takes the larger ratio so that it is detailed enough along both axes: a 100 by
    // 100 sprite over 300 by 150 asks for 3, or for 1.5 when the aspect is kept.
    const float scale = preserveAspect ? std::min(w, h) : std::max(w, h);
    if (sprite == wantedSprite_ && scale == wantedScale_) return;
    wantedSprite_ = sprite;
    wantedScale_ = scale;
    out.push_back({sprite, 1});
    // Up to one percent of enlargement makes do with the authored size.
    if (scale > 1.01f) out.push_back({sprite, scale});
}

void RegisterImage() {
    RegisterComponent<Image>(
        "Image",
        GraphicFields<Image>({Field("sprite", &Image::sprite), Field("preserveAspect", &Image::preserveAspect),
                              Field("type", &Image::type), Field("fillMethod", &Image::fillMethod),
                              Field("fillAmount", &Image::fillAmount), Field("fillOrigin", &Image::fillOrigin)}));
}

}  // namespace rumbler
