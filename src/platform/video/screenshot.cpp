/*
 * Reads the device's frame back into memory, makes it opaque and writes it out as a PNG.
 */
#include "platform/video/screenshot.h"

#include "platform/log/log.h"
#include "platform/render/image_codec.h"
#include "platform/render/render_device.h"
#include "platform/render/texture.h"

namespace rumbler {

bool SaveFramePng(RenderDevice& device, const std::string& file) {
    Vec2 size = device.frameSize();
    int w = int(size.x), h = int(size.y);
    std::vector<Pixel32> rows;
    // Selects the frame itself before reading, since a texture could still be the current target.
    device.UseTarget(nullptr);
    // The size tests come first, so an empty frame is never read.
    if (w <= 0 || h <= 0 || !device.ReadPixels(w, h, rows)) {
        Log::Warning("screenshot " + file + " failed: " + SDL_GetError());
        return false;
    }
    for (auto& p : rows) p.a = 255;  // the frame is opaque
    Texture frame(w, h);
    frame.Reset(w, h, std::move(rows));
    return SavePng(frame, file);
}

}  // namespace rumbler
