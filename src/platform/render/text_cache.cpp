/*
 * Lays out rich text, rasterises it into textures and keeps each result under the key that KeyOf
 * builds. Render makes a block on the first request and stamps it with the time last given to
 * Trim, which drops blocks left unused for longer than kKeepSeconds. Measure takes its size from a
 * cached block or does the layout alone. The reference Render returns points into the cache, so it
 * must not be used once Trim or Clear has removed that block.
 */
#include "platform/render/text_cache.h"

#include <SDL.h>

#include <cmath>

#include "platform/text/fonts.h"
#include "platform/text/rich_text.h"
#include "platform/text/text_layout.h"

namespace rumbler {

namespace {

std::string KeyOf(const std::string& utf8, const TextStyle& s, float maxWidth) {
    Pixel32 c = ToPixel(s.color);
    // The text goes last, so a '|' inside it cannot be taken for a separator.
    return std::to_string(s.fontSize) + '|' + std::to_string(maxWidth) + '|' + std::to_string(int(s.align)) + '|' +
           std::to_string(s.lineSpacing) + '|' + std::to_string(c.r) + ',' + std::to_string(c.g) + ',' +
           std::to_string(c.b) + (s.bold ? "|b|" : "|r|") + utf8;
}

TextLayout Lay(const std::string& utf8, const TextStyle& s, float maxWidth) {
    // The style's alpha is left out both here and in the key, so text that fades in or out uses
    // one block throughout.
    Color opaque = s.color;
    opaque.a = 1;
    return LayoutText(ParseRichText(utf8, opaque, s.fontSize, s.bold), s.wrap ? maxWidth : 0, s.lineSpacing,
                      AlignX(s.align), FontMeasurer());
}

// Keeps the more opaque pixel, so neighbouring pieces never erase each other's edges.
void Composite(const SDL_Surface* piece, int left, int top, Texture& block) {
    auto& rows = block.mutableRows();
    for (int y = 0; y < piece->h; ++y) {
        int by = top + y;
        // Parts of a piece that reach outside the block are cut off, as writing them would run
        // past its rows.
        if (by < 0 || by >= block.height()) continue;
        auto* src = reinterpret_cast<const Pixel32*>(static_cast<const uint8_t*>(piece->pixels) + y * piece->pitch);
        for (int x = 0; x < piece->w; ++x) {
            int bx = left + x;
            if (bx < 0 || bx >= block.width()) continue;
            Pixel32& dst = rows[size_t(by) * size_t(block.width()) + size_t(bx)];
            // A pixel of alpha 90 leaves one of alpha 200 in place; on a tie the earlier piece
            // stays.
            if (src[x].a > dst.a) dst = src[x];
        }
    }
}

std::shared_ptr<Texture> Draw(const TextLayout& layout) {
    int w = int(std::ceil(layout.size.x)), h = int(std::ceil(layout.size.y));
    // Empty text yields no texture, but Render still stores the layout's size with it.
    if (w <= 0 || h <= 0 || layout.pieces.empty()) return nullptr;
    auto block = std::make_shared<Texture>(w, h);
    for (const auto& piece : layout.pieces) {
        // Fonts come in whole pixel sizes of at least 1, so a piece of size 12.4 is drawn at 12.
        TTF_Font* font = Fonts::Get().Font(std::max(1, int(std::lround(piece.size))), piece.bold);
        if (!font || piece.text.empty()) continue;
        Pixel32 c = ToPixel(piece.color);
        SDL_Surface* raw = TTF_RenderUTF8_Blended(font, piece.text.c_str(), SDL_Color{c.r, c.g, c.b, 255});
        if (!raw) continue;
        // This format has its bytes in r, g, b, a order on any machine, which the casts to Pixel32
        // rely on.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        if (!rgba) continue;
        // The text was rendered opaque, so a piece's own alpha is applied here: 200 at alpha 128
        // becomes 100.
        if (c.a < 255)
            for (int y = 0; y < rgba->h; ++y) {
                auto* row = reinterpret_cast<Pixel32*>(static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch);
                for (int x = 0; x < rgba->w; ++x) row[x].a = uint8_t(row[x].a * c.a / 255);
            }
        Composite(rgba, int(std::lround(piece.x)), int(std::lround(piece.top)), *block);
        SDL_FreeSurface(rgba);
    }
    block->Apply();
    return block;
}

}  // namespace

float AlignX(TextAlign a) {
    switch (a) {
        case TextAlign::UpperLeft:
        case TextAlign::MiddleLeft:
        case TextAlign::LowerLeft:
            return 0;
        case TextAlign::UpperRight:
        case TextAlign::MiddleRight:
        case TextAlign::LowerRight:
            return 1;
        default:
            return 0.5f;
    }
}

// Counted from the top, 0 for upper and 1 for lower, although y in a ScreenRect runs up.
float AlignY(TextAlign a) {
    switch (a) {
        case TextAlign::UpperLeft:
        case TextAlign::UpperCenter:
        case TextAlign::UpperRight:
            return 0;
        case TextAlign::LowerLeft:
        case TextAlign::LowerCenter:
        case TextAlign::LowerRight:
            return 1;
        default:
            return 0.5f;
    }
}

TextCache& TextCache::Get() {
    static TextCache cache;
    return cache;
}

const TextCache::Block& TextCache::Render(const std::string& utf8, const TextStyle& style, float maxWidth) {
    std::string key = KeyOf(utf8, style, maxWidth);
    // Adds an empty entry only if the key is new; made then says that it still has to be filled.
    auto [it, made] = blocks_.try_emplace(std::move(key));
    it->second.lastUsed = now_;
    if (made) {
        ++renders_;
        TextLayout layout = Lay(utf8, style, maxWidth);
        it->second.block = {Draw(layout), layout.size};
    }
    return it->second.block;
}

Vec2 TextCache::Measure(const std::string& utf8, const TextStyle& style, float maxWidth) {
    // A hit does not renew lastUsed, and a miss stores nothing: only Render keeps blocks alive.
    if (auto it = blocks_.find(KeyOf(utf8, style, maxWidth)); it != blocks_.end()) return it->second.block.size;
    return Lay(utf8, style, maxWidth).size;
}

void TextCache::Trim(double now) {
    // Render stamps blocks with this value, so it has to move on for unused blocks to age.
    now_ = now;
    std::erase_if(blocks_, [now](const auto& kv) { return now - kv.second.lastUsed > kKeepSeconds; });
}

void TextCache::Clear() {
    blocks_.clear();
    renders_ = 0;
}

}  // namespace rumbler
