/*
 * Turns painter calls in y-up pixels into draws whose y runs down from the top, flipping them
 * against screenSize().y. Sprites and textures meet in Quad, which tries an exact-size copy first,
 * then direct triangles for turned pictures, then SDL geometry; text comes as a ready texture from
 * the TextCache. Each clip on the stack is already cut by those beneath it, so the top one alone
 * is set on the renderer. Begin drops clips left from the frame before.
 */
#include "platform/render/device_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/render/art_library.h"
#include "platform/render/render_device.h"
#include "platform/render/sprite.h"
#include "platform/render/text_cache.h"

namespace rumbler {

namespace {

// Rectangles that do not meet give a size of 0, never a negative one: x 0..10 and x 20..30 give x0
// = 20, x1 = 10 and width 0.
ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

}  // namespace

Vec2 DevicePainter::screenSize() const {
    return device_.frameSize();
}

void DevicePainter::Begin() {
    clips_.clear();
    ApplyClip();
}

bool DevicePainter::Copy(Texture& texture, const ScreenRect& rect, const ScreenRect& uv, Color tint) {
    float h = screenSize().y;
    // A negative width or height means mirrored, so the edges are sorted here and the signs go on
    // as flip flags. Rounding the edges and not the size lets neighbours share an edge without gap
    // or overlap: x 10.4 with width 5.3 covers 10 to 16.
    float left = std::round(std::min(rect.x, rect.x + rect.width)),
          right = std::round(std::max(rect.x, rect.x + rect.width));
    float top = std::round(h - std::max(rect.y, rect.y + rect.height)),
          bottom = std::round(h - std::min(rect.y, rect.y + rect.height));
    float tw = float(texture.width()), th = float(texture.height());
    SDL_Rect src{int(std::lround(uv.x * tw)), int(std::lround(uv.y * th)), int(std::lround(uv.width * tw)),
                 int(std::lround(uv.height * th))};
    SDL_Rect dst{int(left), int(top), int(right - left), int(bottom - top)};
    // Nothing to draw counts as handled; false would send Quad on to draw it as triangles.
    if (dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0) return true;
    return device_.CopyExact(texture, src, dst, rect.width < 0, rect.height < 0, PackedTint(tint));
}

void DevicePainter::Quad(Texture* texture, const ScreenRect& rect, const ScreenRect& uv, Color tint, float degrees) {
    // Unturned pictures are plain copies of an exact-size version: much cheaper in software.
    bool plainUv = uv.width > 0 && uv.height > 0 && uv.x >= 0 && uv.y >= 0 && uv.x + uv.width <= 1.0001f &&
                   uv.y + uv.height <= 1.0001f;
    if (texture && degrees == 0 && plainUv && Copy(*texture, rect, uv, tint)) return;
    float h = screenSize().y;
    Vec2 c{rect.x + rect.width / 2, rect.y + rect.height / 2};
    // Corners run counter-clockwise from the bottom-left, about the centre. Since v runs down, the
    // bottom corners take uv.y + uv.height.
    Vec2 corners[4] = {{-rect.width / 2, -rect.height / 2},
                       {rect.width / 2, -rect.height / 2},
                       {rect.width / 2, rect.height / 2},
                       {-rect.width / 2, rect.height / 2}};
    Vec2 uvs[4] = {
        {uv.x, uv.y + uv.height}, {uv.x + uv.width, uv.y + uv.height}, {uv.x + uv.width, uv.y}, {uv.x, uv.y}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = c + (degrees != 0 ? corners[i].Rotated(degrees) : corners[i]);
        v[i] = {{p.x, h - p.y}, ToSdl(tint), {uvs[i].x, uvs[i].y}};
    }
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    // Turned pictures are rasterised straight into a software frame; SDL draws the rest.
    if (degrees != 0 && device_.TrianglesDirect(texture, v, kIndices)) return;
    SDL_Texture* gpu = texture ? texture->DeviceTexture(device_) : nullptr;
    if (texture && !gpu) return;
    SDL_RenderGeometry(device_.renderer(), gpu, v, 4, kIndices, 6);
}

void DevicePainter::DrawSprite(const Sprite& sprite, const ScreenRect& rect, Color tint, float degrees) {
    if (!sprite.valid()) return;
    // The sharpened sprite may have another texture and rect, so the uv is worked out from it and
    // not from the sprite passed in. Its rect counts up from the texture's bottom: in a texture
    // 100 high, y 10 and height 30 give v = 1 - 40 / 100 = 0.6.
    Sprite sharp = ArtLibrary::Get().Sharpen(sprite, {std::abs(rect.width), std::abs(rect.height)});
    float tw = float(sharp.texture->width()), th = float(sharp.texture->height());
    ScreenRect uv{sharp.rect.x / tw, 1 - (sharp.rect.y + sharp.rect.height) / th, sharp.rect.width / tw,
                  sharp.rect.height / th};
    Quad(sharp.texture.get(), rect, uv, tint, degrees);
}

void DevicePainter::DrawTexture(const Texture& texture, const ScreenRect& rect, Color tint, const ScreenRect& uv) {
    // The caller's uv has its origin at the bottom-left; the device's v runs down.
    Quad(const_cast<Texture*>(&texture), rect, {uv.x, 1 - uv.y - uv.height, uv.width, uv.height}, tint, 0);
}

void DevicePainter::FillRect(const ScreenRect& rect, Color color) {
    Pixel32 p = ToPixel(color);
    // SDL wants the top edge: y 10 and height 20 on a screen 100 high become 70.
    SDL_FRect r{rect.x, screenSize().y - rect.y - rect.height, rect.width, rect.height};
    if (device_.FillDirect(r, p)) return;
    SDL_SetRenderDrawColor(device_.renderer(), p.r, p.g, p.b, p.a);
    SDL_RenderFillRectF(device_.renderer(), &r);
}

void DevicePainter::DrawText(const std::string& utf8, const ScreenRect& rect, const TextStyle& style) {
    if (utf8.empty() || style.color.a <= 0) return;
    const TextCache::Block& block = TextCache::Get().Render(utf8, style, rect.width);
    if (!block.texture) return;
    SDL_Texture* gpu = block.texture->DeviceTexture(device_);
    if (!gpu) return;
    // The spare room is shared out by the alignment: a block 60 wide in a rect 100 wide with
    // AlignX 0.5 starts 20 pixels in. Rounded because the texture is drawn unscaled, and at a
    // fraction of a pixel its texels would not line up with the screen's.
    float left = std::round(rect.x + (rect.width - block.size.x) * AlignX(style.align));
    float top = std::round(rect.y + rect.height - (rect.height - block.size.y) * AlignY(style.align));
    // The alpha mod stays on the texture after a draw, so it is set anew each time.
    SDL_SetTextureAlphaMod(gpu, ToPixel(style.color).a);
    SDL_FRect dst{left, screenSize().y - top, float(block.texture->width()), float(block.texture->height())};
    SDL_RenderCopyF(device_.renderer(), gpu, nullptr, &dst);
}

Vec2 DevicePainter::MeasureText(const std::string& utf8, const TextStyle& style, float maxWidth) {
    return TextCache::Get().Measure(utf8, style, maxWidth);
}

void DevicePainter::PushClip(const ScreenRect& rect) {
    // Storing the intersection means a nested clip can only shrink the area, and PopClip gets the
    // outer one back without working it out again.
    clips_.push_back(clips_.empty() ? rect : Intersect(clips_.back(), rect));
    ApplyClip();
}

void DevicePainter::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

void DevicePainter::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(device_.renderer(), nullptr);
        return;
    }
    const ScreenRect& c = clips_.back();
    float h = screenSize().y;
    SDL_Rect r{int(std::floor(c.x)), int(std::floor(h - c.y - c.height)), int(std::ceil(c.width)),
               int(std::ceil(c.height))};
    // SDL treats an empty clip rectangle as no clip; a 1-pixel rectangle off-screen clips all.
    if (r.w <= 0 || r.h <= 0) r = {-10, -10, 1, 1};
    SDL_RenderSetClipRect(device_.renderer(), &r);
}

}  // namespace rumbler
