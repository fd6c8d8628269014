/*
 * Provides a display without a window by lending a memory frame's device to the engine's
 * RenderSystem. Making the frame can fail, which leaves frame_ null; each method that reads it
 * then answers with an empty value or a failure.
 */
#include "platform/video/offscreen_display.h"

#include "platform/app/engine.h"
#include "platform/log/log.h"
#include "platform/render/render_device.h"
#include "platform/render/render_system.h"
#include "platform/video/screenshot.h"
#include "platform/video/surface_frame.h"

namespace rumbler {

OffscreenDisplay::OffscreenDisplay(Engine& engine, int width, int height)
    : engine_(engine), frame_(SurfaceFrame::Make(width, height)) {
    if (frame_) engine_.System<RenderSystem>().SetDevice(&frame_->device());
}

OffscreenDisplay::~OffscreenDisplay() {
    // Takes the device back before frame_ is destroyed, so RenderSystem keeps no dangling pointer.
    // A device set by someone else since then is left in place.
    if (auto* rs = engine_.FindSystem<RenderSystem>(); rs && frame_ && rs->device() == &frame_->device())
        rs->SetDevice(nullptr);
}

RenderDevice* OffscreenDisplay::device() const {
    return frame_ ? &frame_->device() : nullptr;
}

bool OffscreenDisplay::SaveScreenshot(const std::string& file) {
    if (!frame_) {
        Log::Warning("screenshot " + file + " not saved: no offscreen surface");
        return false;
    }
    return SaveFramePng(frame_->device(), file);
}

Vec2 OffscreenDisplay::size() const {
    return frame_ ? Vec2{float(frame_->width()), float(frame_->height())} : Vec2{};
}

Color OffscreenDisplay::PixelAt(int x, int y) const {
    return frame_ ? frame_->PixelAt(x, y) : Color::Clear();
}

}  // namespace rumbler
