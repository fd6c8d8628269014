/*
 * Steps through the object's children one at a time, then hands input over and waits for an event
 * before destroying itself. SetNextTalk sets stopClick and the typing-end event clears it, so a
 * tap or key in between is ignored. Once ShowGesture sets waiting_, further taps and keys do
 * nothing and kHungCollectible leads to Finish.
 */
#include "tutorial/guide/start_teach_house.h"

#include "core/events/event_system_manager.h"
#include "platform/app/engine.h"
#include "platform/input/input.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/ui/image.h"
#include "shared/ui/canvas_button.h"
#include "tutorial/tutorial_events.h"

namespace rumbler {

bool StartTeachHouse::HoldsKeys() {
    // False when no guide exists, and again once the last bubble has been passed.
    return main_ && !main_->waiting_;
}

void StartTeachHouse::Awake() {
    main_ = this;
}

void StartTeachHouse::OnDestroy() {
    // Clears the pointer only if it is still this guide's, so a later one that took it over in
    // Awake keeps it.
    if (main_ == this) main_ = nullptr;
}

void StartTeachHouse::Start() {
    GameObject& self = gameObject();
    canvasButton = Ref<CanvasButton>(self.GetComponent<CanvasButton>());
    if (CanvasButton* button = canvasButton.get()) button->onClick = [this] { SetNextTalk(openNumber); };
    if (GameObject* hand = anim.get()) hand->SetActive(false);
    SetNextTalk(openNumber);
    EventSystemManager::Main().AddEvent(&self, tutorial_events::kTeachTalkEnd, [this] { stopClick = false; });
}

void StartTeachHouse::Update() {
    if (waiting_) return;
    const Input& in = Engine::Current().input;
    if (in.GetKeyDown(Key::Enter) || in.GetKeyDown(Key::Space)) SetNextTalk(openNumber);
}

void StartTeachHouse::SetNextTalk(int number) {
    if (stopClick || waiting_) return;
    stopClick = true;
    EventSystemManager::Main().Send(tutorial_events::kChangeNextTalk);
    Transform& self = transform();
    for (int i = 0; i < self.childCount(); ++i) self.GetChild(i).gameObject().SetActive(false);
    // With three children, calls with 0, 1 and 2 each show a bubble; the next call passes 3 and
    // starts the gesture.
    if (number < self.childCount()) {
        self.GetChild(number).gameObject().SetActive(true);
        ++openNumber;
        return;
    }
    ShowGesture();
}

// The garage below takes the taps from now on.
void StartTeachHouse::ShowGesture() {
    waiting_ = true;
    if (GameObject* hand = anim.get()) hand->SetActive(true);
    if (Image* catcher = gameObject().GetComponent<Image>()) catcher->raycastTarget = false;
    // Subscribed only now, so a collectible hung while bubbles were still showing does not end the
    // guide.
    EventSystemManager::Main().AddEvent(&gameObject(), tutorial_events::kHungCollectible, [this] { Finish(); });
}

void StartTeachHouse::Finish() {
    if (GameObject* hand = anim.get()) hand->SetActive(false);
    EventSystemManager::Main().Send(tutorial_events::kCheerDialogue);
    Destroy(&gameObject());
}

void RegisterStartTeachHouse() {
    RegisterComponent<StartTeachHouse>("StartTeachHouse", {Field("anim", &StartTeachHouse::anim)});
}

}  // namespace rumbler
