/*
 * Keeps painters sorted by layer, those of equal layer in the order they were added, and runs them
 * lowest first.
 */
#include "platform/render/screen_overlays.h"

#include <algorithm>

namespace rumbler {

int ScreenOverlays::Add(int layer, Painter painter) {
    int id = nextId_++;
    Entry e{id, layer, std::move(painter)};
    auto at =
        std::upper_bound(entries_.begin(), entries_.end(), layer, [](int l, const Entry& x) { return l < x.layer; });
    entries_.insert(at, std::move(e));
    return id;
}

void ScreenOverlays::Remove(int id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

void ScreenOverlays::PaintAll(ScreenPainter& painter) {
    // Works on a copy, so a painter may call Add or Remove while painting; the change shows from
    // the next PaintAll.
    auto snapshot = entries_;
    for (auto& e : snapshot) e.painter(painter);
}

}  // namespace rumbler
