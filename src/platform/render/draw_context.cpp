/*
 * Draws world-space shapes for one camera by the cheapest way that fits. Quad tries
 * AxisAlignedCopy, which hands turned rectangles to RotatedCopy; quads that neither takes, and
 * untextured or masked ones, become triangle fans through Polygon and Triangles. Masking is done
 * on the geometry: shapes are cut against each mask and the pieces drawn unmasked. Positions stay
 * in world units until the view maps them to y-down device pixels just before drawing.
 */
#include "platform/render/draw_context.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/render/render_device.h"
#include "platform/render/texture.h"

namespace rumbler {

void DrawContext::Triangles(Texture* texture, const std::vector<ClipVertex>& vertices, const std::vector<int>& indices,
                            bool insideMask) {
    // The list may describe a shape of any outline, while Polygon needs a convex one, which a
    // triangle always is. Polygon calls back here with insideMask false, so the two do not recurse
    // further.
    if (insideMask) {
        for (size_t i = 0; i + 2 < indices.size(); i += 3)
            Polygon(texture,
                    {vertices[size_t(indices[i])], vertices[size_t(indices[i + 1])], vertices[size_t(indices[i + 2])]},
                    true);
        return;
    }
    std::vector<SDL_Vertex> out;
    out.reserve(vertices.size());
    for (const auto& v : vertices) {
        Vec2 d = view.WorldToDevice(v.position);
        out.push_back({{d.x, d.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
    }
    if (!device.TrianglesDirect(texture, out, indices)) {
        SDL_Texture* gpu = texture ? texture->DeviceTexture(device) : nullptr;
        if (texture && !gpu) return;
        SDL_RenderGeometry(device.renderer(), gpu, out.data(), int(out.size()), indices.data(), int(indices.size()));
    }
    ++drawCalls;
}

void DrawContext::Polygon(Texture* texture, const std::vector<ClipVertex>& polygon, bool insideMask) {
    auto fan = [&](const std::vector<ClipVertex>& p) {
        if (p.size() < 3) return;
        std::vector<int> indices;
        // A fan from corner 0, which fills a convex polygon exactly: five corners give 0 1 2, 0 2
        // 3 and 0 3 4.
        for (int i = 1; i + 1 < int(p.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
        Triangles(texture, p, indices, false);
    };
    if (!insideMask) return fan(polygon);
    for (const auto& mask : masks) fan(ClipConvex(polygon, mask));
}

bool DrawContext::CropToClip(SDL_Rect& src, SDL_FRect& dst, bool flipX, bool flipY) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(device.renderer(), &clip);
    // With no clip set, the frame's own size is the limit.
    if (!SDL_RenderIsClipEnabled(device.renderer())) {
        const Vec2 frame = device.frameSize();
        clip = {0, 0, int(frame.x), int(frame.y)};
    }
    // The whole texels that reach into the clip, counted from the picture's drawn left and top
    // edges (which are its last texels when mirrored).
    auto crop = [](int& start, int& count, float& at, float& size, int clipStart, int clipSize, bool mirrored) {
        // For example, 100 texels drawn from -500 over 2000 pixels take 20 pixels each. A clip of
        // 0..800 keeps texels 25 to 65, drawn at 0 with size 800. Mirrored, the same stretch of
        // screen shows source texels 35 to 75.
        const float perTexel = size / float(count);
        const int first = std::clamp(int(std::floor((float(clipStart) - at) / perTexel)), 0, count);
        const int end = std::clamp(int(std::ceil((float(clipStart + clipSize) - at) / perTexel)), first, count);
        start += mirrored ? count - end : first;
        at = std::round(at + float(first) * perTexel);
        size = std::round(float(end - first) * perTexel);
        count = end - first;
        return count > 0 && size > 0;
    };
    return crop(src.x, src.w, dst.x, dst.w, clip.x, clip.w, flipX) &&
           crop(src.y, src.h, dst.y, dst.h, clip.y, clip.h, flipY);
}

bool DrawContext::AxisAlignedCopy(Texture* texture, const WorldQuad& corners, const WorldQuad& uv, Color tint) {
    Vec2 a = view.WorldToDevice(corners[0]), b = view.WorldToDevice(corners[1]);
    Vec2 c = view.WorldToDevice(corners[2]), d = view.WorldToDevice(corners[3]);
    constexpr float kSlack = 0.01f;  // pixels
    // A level a-b and an upright a-d make a parallelogram an upright rectangle. Anything else goes
    // to RotatedCopy, which has conditions of its own.
    if (std::abs(a.y - b.y) > kSlack || std::abs(a.x - d.x) > kSlack) return RotatedCopy(texture, a, b, c, d, uv, tint);
    // Mirrored by a negative scale or by flipped UVs: the copy is made mirrored.
    bool flipX = (a.x > b.x) != (uv[0].x > uv[1].x);
    // Unflipped, corner a lies below d on screen and has the larger v, so both tests are false.
    // Mirrored by scale and by uvs at once, both are true and the flips cancel; flipX works alike.
    bool flipY = (a.y < d.y) != (uv[0].y < uv[3].y);
    float tw = float(texture->width()), th = float(texture->height());
    float u0 = std::min(uv[0].x, uv[1].x), u1 = std::max(uv[0].x, uv[1].x);
    float v0 = std::min(uv[0].y, uv[3].y), v1 = std::max(uv[0].y, uv[3].y);
    SDL_Rect src{int(std::lround(u0 * tw)), int(std::lround(v0 * th)), int(std::lround((u1 - u0) * tw)),
                 int(std::lround((v1 - v0) * th))};
    // Whole pixels, so the copy is exactly the drawn size.
    float left = std::round(std::min(a.x, c.x)), right = std::round(std::max(a.x, c.x));
    float top = std::round(std::min(a.y, c.y)), bottom = std::round(std::max(a.y, c.y));
    SDL_FRect dst{left, top, right - left, bottom - top};
    // True means handled, even with nothing to draw: on false, Quad would go on to triangles.
    if (dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0) return true;
    ++drawCalls;
    // Multiplied in 64 bits, as 50 000 by 50 000 pixels already overflow an int. CropToClip
    // changes src and dst in place, so the exact copy and the scaled one below both work on the
    // cut part.
    if (std::int64_t(dst.w) * std::int64_t(dst.h) > device.maxExactPixels() && !CropToClip(src, dst, flipX, flipY))
        return true;
    const SDL_Rect at{int(dst.x), int(dst.y), int(dst.w), int(dst.h)};
    if (device.CopyExact(*texture, src, at, flipX, flipY, PackedTint(tint))) return true;
    // Too large for an exact-size copy: SDL scales it.
    SDL_Texture* gpu = texture->DeviceTexture(device);
    if (!gpu) return true;
    const SDL_Color t = ToSdl(tint);
    SDL_SetTextureColorMod(gpu, t.r, t.g, t.b);
    SDL_SetTextureAlphaMod(gpu, t.a);
    // An opaque picture drawn at full alpha covers what is behind it: no blending needed.
    const bool plainCopy = t.a == 255 && texture->opaque();
    if (plainCopy) SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_NONE);
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    if (flip)
        SDL_RenderCopyExF(device.renderer(), gpu, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
    else
        SDL_RenderCopyF(device.renderer(), gpu, &src, &dst);
    // Blend mode and mods stay on the texture after a draw, so they are put back before anything
    // else uses it.
    if (plainCopy) SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(gpu, 255, 255, 255);
    SDL_SetTextureAlphaMod(gpu, 255);
    return true;
}

bool DrawContext::RotatedCopy(Texture* texture, Vec2 a, Vec2 b, Vec2 c, Vec2 d, const WorldQuad& uv, Color tint) {
    // Only rectangles (no shear), unmirrored: the copy turns about the centre.
    Vec2 ab = b - a, ad = d - a;
    // The dot product is the two lengths times the cosine between them, so this allows a corner
    // about 0.6 degrees off square, whatever the size.
    if (std::abs(ab.Dot(ad)) > 0.01f * ab.Length() * ad.Length()) return false;
    // With y down, an unmirrored quad has ab = (1, 0) and ad = (0, -1), which gives -1. Mirrored
    // quads, and flipped uvs below, are turned away and end up as triangles.
    if (ab.x * ad.y - ab.y * ad.x > 0) return false;  // mirrored in device space
    if (uv[0].x > uv[1].x || uv[0].y < uv[3].y) return false;
    float tw = float(texture->width()), th = float(texture->height());
    SDL_Rect src{int(std::lround(uv[0].x * tw)), int(std::lround(uv[3].y * th)),
                 int(std::lround((uv[1].x - uv[0].x) * tw)), int(std::lround((uv[0].y - uv[3].y) * th))};
    int w = int(std::lround(ab.Length())), h = int(std::lround(ad.Length()));
    if (w <= 0 || h <= 0 || src.w <= 0 || src.h <= 0) return true;
    Vec2 centre = (a + c) * 0.5f;
    // ab = (10, 10) points right and down and gives 45, the same sense in which SDL_RenderCopyExF
    // counts its angle.
    double degrees = std::atan2(ab.y, ab.x) * 180.0 / 3.14159265358979;  // clockwise on screen
    ++drawCalls;
    // A turned copy drawn 1:1; without one (too large) SDL turns the picture itself.
    if (device.CopyTurned(*texture, src, w, h, float(degrees), centre, PackedTint(tint))) return true;
    SDL_Texture* gpu = texture->DeviceTexture(device);
    if (!gpu) return true;
    // The rectangle as it lies before turning: given no point, SDL turns it about its own middle,
    // which is the quad's centre.
    SDL_FRect dst{centre.x - float(w) / 2, centre.y - float(h) / 2, float(w), float(h)};
    SDL_Color t = ToSdl(tint);
    SDL_SetTextureColorMod(gpu, t.r, t.g, t.b);
    SDL_SetTextureAlphaMod(gpu, t.a);
    SDL_RenderCopyExF(device.renderer(), gpu, &src, &dst, degrees, nullptr, SDL_FLIP_NONE);
    SDL_SetTextureColorMod(gpu, 255, 255, 255);
    SDL_SetTextureAlphaMod(gpu, 255);
    return true;
}

void DrawContext::Quad(Texture* texture, const WorldQuad& corners, const WorldQuad& uv, Color tint, bool insideMask) {
    // Unrotated textured quads are plain copies, much cheaper than triangles in software.
    if (texture && !insideMask && AxisAlignedCopy(texture, corners, uv, tint)) return;
    std::vector<ClipVertex> polygon;
    for (size_t i = 0; i < 4; ++i) polygon.push_back({corners[i], uv[i], tint});
    Polygon(texture, polygon, insideMask);
}

}  // namespace rumbler
