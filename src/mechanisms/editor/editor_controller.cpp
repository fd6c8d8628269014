/*
 * Puts copies of two child objects at the driver's position when their summon events arrive. Start
 * looks up the children and adds one handler for each event, and both handlers go through
 * SpawnAtDriver.
 */
#include "mechanisms/editor/editor_controller.h"

#include "core/events/event_system_manager.h"
#include "mechanisms/editor/dev_only.h"
#include "mechanisms/mechanisms_events.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "vehicle/driver/player_controller.h"

namespace rumbler {

namespace {
// Children found by path, declared with the registration at the end of the file.
constexpr const char* kEditorShackle = "Shackle";
constexpr const char* kEditorMatter = "Matter";
}  // namespace

void EditorController::Awake() {
    KeepForDevelopment(gameObject());
}

void EditorController::Start() {
    GameObject& self = gameObject();
    shackle = Ref<GameObject>(self.Find(kEditorShackle));
    matter = Ref<GameObject>(self.Find(kEditorMatter));
    auto& bus = EventSystemManager::Main();
    // The handler keeps a Ref and tests it at each event, so with no template to copy the event
    // does nothing.
    bus.AddEvent(&self, mechanisms_events::kSummonFuel, [t = matter] {
        if (GameObject* o = t.get()) SpawnAtDriver(*o);
    });
    bus.AddEvent(&self, mechanisms_events::kSummonShackle, [t = shackle] {
        if (GameObject* o = t.get()) SpawnAtDriver(*o);
    });
}

GameObject* EditorController::SpawnAtDriver(const GameObject& original) {
    PlayerController* driver = PlayerController::Main;
    if (!driver) return nullptr;
    GameObject& copy = Instantiate(original);
    copy.SetParent(nullptr);
    copy.transform().SetPosition(driver->transform().position());
    // The templates are kept hidden, so the copy has to be switched on; by then it is detached and
    // already stands at the driver.
    copy.SetActive(true);
    return &copy;
}

void RegisterEditorController() {
    RegisterComponent<EditorController>("EditorController", {}, {Optional(kEditorShackle), Optional(kEditorMatter)});
}

}  // namespace rumbler
