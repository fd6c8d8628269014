#pragma once
#include <functional>
#include <vector>

#include "platform/app/engine_system.h"
#include "platform/render/art_library.h"

namespace rumbler {

class ScreenPainter;

// Painters drawn over the world each frame, lowest layer first. The renderer calls PaintAll
// after the world; the UI canvas, rain and screen fades add themselves here.
class ScreenOverlays : public EngineSystem {
  public:
    static constexpr int kRainLayer = 50;
    static constexpr int kCanvasLayer = 100;
    using Painter = std::function<void(ScreenPainter&)>;
    // Returns an id for Remove.
    int Add(int layer, Painter painter);
    void Remove(int id);
    void PaintAll(ScreenPainter& painter);
    // What an overlay is about to paint, so the renderer rasterises it with the world's art, all
    // at once, before the overlays paint.
    using ArtWanted = std::function<void(std::vector<ArtLibrary::Request>&)>;
    void AddArtWanted(ArtWanted wanted) { artWanted_.push_back(std::move(wanted)); }
    void WantArt(std::vector<ArtLibrary::Request>& out) const {
        for (const ArtWanted& wanted : artWanted_) wanted(out);
    }

  private:
    struct Entry {
        int id, layer;
        Painter painter;
    };
    std::vector<Entry> entries_;
    int nextId_ = 1;
    std::vector<ArtWanted> artWanted_;
};

}  // namespace rumbler
