#pragma once
#include <functional>
#include <string>

#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "platform/ui/pointer_event.h"

namespace rumbler {

class Graphic;
class Text;

// A single-line text entry. A click focuses it; while focused it takes the frame's typed text,
// Backspace removes the last character and Enter confirms. Confirming, or a press anywhere
// else, ends the edit and calls onEndEdit with the text. The placeholder shows while the text
// is empty.
class InputField : public Component, public IPointerClickHandler {
  public:
    std::string text;  // UTF-8
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;  // characters; 0 = no limit
    bool interactable = true;
    std::function<void(const std::string&)> onEndEdit = [](const std::string&) {};
    std::function<void(const std::string&)> onValueChanged = [](const std::string&) {};

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(const PointerEvent& e) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    bool focused_ = false;
    bool CanEdit() const;
    void TakeTyping();
    void ShowText() const;
};

}  // namespace rumbler
