#pragma once
#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class CanvasButton;
class GameObject;

// The guided first garage visit, an overlay over the garage whose children are the speech
// bubbles in order. Each bubble types itself in; a tap (or Enter or Space) once it is typed shows
// the next. After the last one the overlay lets taps through to the garage, shows the hand's drag
// gesture and waits until a collectible hangs on the vehicle; then Pim is cheered on and the
// overlay goes.
class StartTeachHouse : public Component {
  public:
    Ref<GameObject> anim;  // scene field: the hand animation shown after the last bubble
    int openNumber = 0;    // the next bubble to show
    Ref<CanvasButton> canvasButton;
    bool stopClick = false;  // a bubble is typing

    // Whether a guide's bubbles hold the screen: the garage's own keys rest meanwhile.
    static bool HoldsKeys();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetNextTalk(int number);
    // Whether the bubbles are done and the guide waits for the collectible.
    bool waitingForHanging() const { return waiting_; }

  private:
    static inline StartTeachHouse* main_ = nullptr;
    bool waiting_ = false;

    void ShowGesture();
    void Finish();
};

}  // namespace rumbler
