/*
 * Tracks an edit in two places, the focused_ flag and the event system's selected object.
 * Activation sets both, and Update ends the edit once the selection has moved elsewhere. Only then
 * does it take typing and copy the text to the display. Each end of an edit goes through
 * DeactivateInputField, which is where onEndEdit is called.
 */
#include "platform/ui/input_field.h"

#include "platform/app/engine.h"
#include "platform/objects/component_registry.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/utf8_edit.h"

namespace rumbler {

bool InputField::CanEdit() const {
    return interactable && CanvasGroup::ChainInteractable(gameObject());
}

void InputField::ActivateInputField() {
    if (!CanEdit()) return;
    focused_ = true;
    Engine::Current().System<UiEventSystem>().SetSelectedObject(&gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the selection and the callback, so a nested call returns at once and the end
    // is reported only once.
    focused_ = false;
    auto& events = Engine::Current().System<UiEventSystem>();
    // If another object has been selected meanwhile, its selection is left alone.
    if (events.selectedObject() == &gameObject()) events.SetSelectedObject(nullptr);
    onEndEdit(text);
}

void InputField::OnPointerClick(const PointerEvent&) {
    ActivateInputField();
}

void InputField::Start() {
    ShowText();
}

void InputField::OnDisable() {
    DeactivateInputField();
}

void InputField::Update() {
    if (focused_ && Engine::Current().System<UiEventSystem>().selectedObject() != &gameObject()) DeactivateInputField();
    if (focused_) TakeTyping();
    ShowText();
}

void InputField::TakeTyping() {
    const Input& input = Engine::Current().input;
    std::string before = text;
    text += TypedToAppend(text, input.typedText(), characterLimit > 0 ? static_cast<size_t>(characterLimit) : 0);
    if (input.GetKeyDown(Key::Backspace)) PopLastUtf8Char(text);
    // A character typed and erased in the same frame leaves the text equal, so no change is
    // reported.
    if (text != before) onValueChanged(text);
    // Comes last, so the frame's typing is in the text and onValueChanged has run before
    // onEndEdit.
    if (input.GetKeyDown(Key::Enter)) DeactivateInputField();
}

void InputField::ShowText() const {
    if (Text* shown = textComponent.get()) shown->text = text;
    if (Graphic* hint = placeholder.get()) hint->SetEnabled(text.empty());
}

void RegisterInputField() {
    RegisterComponent<InputField>(
        "InputField",
        {Field("text", &InputField::text), Field("textComponent", &InputField::textComponent),
         Field("placeholder", &InputField::placeholder), Field("characterLimit", &InputField::characterLimit),
         Field("interactable", &InputField::interactable)});
}

}  // namespace rumbler
