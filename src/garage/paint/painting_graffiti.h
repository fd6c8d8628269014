#pragma once
#include <memory>
#include <set>

#include "garage/paint/paint_layer.h"
#include "platform/math/vec.h"
#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "platform/ui/pointer_event.h"

namespace rumbler {

class RawImage;
class RectTransform;
class SaveGraffiti;

// One painting layer over a shell picture: the finger (or mouse) paints on it with the palette's
// colour while it is pressed on the layer; Z undoes the last stroke and C clears it. Each time the
// layer is shown it starts again from the last saved painting (unsaved strokes are dropped).
// With the keyboard: holding Space paints at the keyboard brush, which the arrow keys move.
class PaintingGraffiti : public Component, public IPointerEnterHandler, public IPointerExitHandler {
  public:
    Color color = Color::White();  // scene field: the brush before a colour is chosen
    int radius = 5;                // scene field: texture pixels
    Ref<RawImage> mainImage;
    Ref<RectTransform> mainRect;
    bool handIn = false;  // the brush's pointer is over the layer
    Vec2 lastPos;         // the previous brush position; (0, 0) = none
    Ref<SaveGraffiti> saveGraffiti;
    bool isInit = false;
    PaintLayer layer;

    void OnEnable() override;
    void Update() override;
    void OnPointerEnter(const PointerEvent& e) override;
    void OnPointerExit(const PointerEvent& e) override;

    void Revocation();
    void ClearAll();
    std::shared_ptr<Texture> GetTexture() const { return layer.texture(); }
    // Shows the texture after a change made from outside (masking).
    void Show();

    // The brush driven from code (the keyboard brush): a stroke begins, moves, ends.
    void BeginStroke();
    void MoveBrush(Vec2 texturePos);
    void EndStroke();
    // A screen pixel in texture coordinates ((0, 0) at the layer's bottom-left corner).
    Vec2 TexturePosition(Vec2 screenPixel) const;

  private:
    static constexpr float kKeyBrushSpeed = 500;  // texture pixels a second
    Vec2 keyBrush_{-1, -1};                       // the keyboard brush; off the layer until first used
    std::set<int> pointersIn_;
    bool stroke_ = false;  // the press that is held began on the layer

    void Init();
    void Load();
    void KeyboardBrush();
};

}  // namespace rumbler
