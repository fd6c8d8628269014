/*
 * Sends what a tester types into the input field on the same object as an event through the main
 * event system, then empties the field. Awake drops the object outside development runs, and Start
 * puts the sending into the field's onEndEdit.
 */
#include "mechanisms/editor/cmd_editor.h"

#include "core/events/event_system_manager.h"
#include "mechanisms/editor/dev_only.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/ui/input_field.h"

namespace rumbler {

void CmdEditor::Awake() {
    KeepForDevelopment(gameObject());
}

void CmdEditor::Start() {
    inputField = Ref<InputField>(gameObject().GetComponent<InputField>());
    InputField* field = inputField.get();
    if (!field) return;
    field->onEndEdit = [me = inputField](const std::string& typed) {
        if (!typed.empty()) EventSystemManager::Main().Send(typed);  // a name nobody registered reaches no one
        if (InputField* f = me.get()) f->text.clear();
    };
}

void RegisterCmdEditor() {
    RegisterComponent<CmdEditor>("CmdEditor");
}

}  // namespace rumbler
