#pragma once
#include <vector>

namespace rumbler {

class Canvas;
class ScreenPainter;
class World;

// The active root canvases, lowest first: ascending sortingOrder, equal orders in scene order.
std::vector<Canvas*> CanvasesInPaintOrder(const World& world);
// Paints one canvas: parents before children, siblings in sibling order, alphas multiplied
// down through canvas groups, children of masks clipped to the mask's rect.
void PaintCanvas(const Canvas& canvas, ScreenPainter& painter);
void PaintCanvases(const World& world, ScreenPainter& painter);

}  // namespace rumbler
