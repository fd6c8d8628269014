/*
 * Draws a label as one textured quad. Draw turns the font size into screen pixels, has TextCache
 * render the text at that size, then turns the block's pixels back into units and sends the four
 * corners through the transform. The registration below ties each scene key to its field.
 */
#include "platform/render/world_text.h"

#include <cmath>

#include "platform/objects/game_object.h"
#include "platform/render/draw_context.h"
#include "platform/render/text_cache.h"

namespace rumbler {

void WorldText::Draw(DrawContext& context) {
    if (text.empty() || color.a <= 0) return;
    float ppu = context.view.pixelsPerUnit() * std::abs(transform().lossyScale().y);
    TextStyle style;
    style.fontSize = std::round(fontSize * ppu);
    // Also catches a y scale of 0, where ppu is 0 and the size below would divide by it.
    if (style.fontSize < 1) return;
    style.color = color;
    style.align = align;
    style.bold = bold;
    style.wrap = maxWidth > 0;
    const TextCache::Block& block = TextCache::Get().Render(text, style, maxWidth * ppu);
    if (!block.texture) return;
    Vec2 size{float(block.texture->width()) / ppu, float(block.texture->height()) / ppu};
    Vec2 lo{-size.x * AlignX(align), -size.y * (1 - AlignY(align))};
    // Mirroring x here cancels the mirroring of a negative x scale, so text under a flipped parent
    // still reads forwards.
    float sx = transform().lossyScale().x < 0 ? -1.f : 1.f;
    auto at = [&](Vec2 p) {
        return transform().TransformPoint(
            {p.x * sx / std::abs(transform().lossyScale().x), p.y / std::abs(transform().lossyScale().y)});
    };
    Color tint{1, 1, 1, color.a};
    context.Quad(block.texture.get(), {at(lo), at(lo + Vec2{size.x, 0}), at(lo + size), at(lo + Vec2{0, size.y})},
                 {Vec2{0, 1}, {1, 1}, {1, 0}, {0, 0}}, tint, false);
}

void RegisterWorldText() {
    RegisterComponent<WorldText>(
        "WorldText",
        RendererFields<WorldText>({Field("text", &WorldText::text), Field("fontSize", &WorldText::fontSize),
                                   Field("color", &WorldText::color), Field("align", &WorldText::align),
                                   Field("maxWidth", &WorldText::maxWidth), Field("bold", &WorldText::bold)}));
}

}  // namespace rumbler
