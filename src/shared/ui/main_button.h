#pragma once
#include <functional>

#include "platform/math/vec.h"
#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "platform/ui/pointer_event.h"

namespace rumbler {

class Image;

// A hold-and-hover button of the level HUD: tracks the pointer over it, pulses isHandDown for
// the frame it is pressed in and calls onHandIn every physics step while the pointer is over it.
class MainButton : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler {
  public:
    bool isHandIn = false;
    bool isHandDown = false;  // true from a press to the end of that frame
    std::function<void()> onHandIn = [] {};
    std::function<void()> onEnter = [] {};
    std::function<void()> onExit = [] {};
    std::function<void()> onDown = [] {};
    std::function<void()> onClick = [] {};
    std::function<void()> onUp = [] {};
    Ref<Image> mainImage;

    void Start() override;
    void FixedUpdate() override;
    void OnPointerEnter(const PointerEvent& e) override;
    void OnPointerExit(const PointerEvent& e) override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;

  private:
    void CaptureImage();
    void Tint(Color color);
};

}  // namespace rumbler
