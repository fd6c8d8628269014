/*
 * Plays the story as a small timed machine inside Update. While waiting times remain, each round
 * triggers a panel, speaks its line and closes the canSet gate until a timer opens it again. Once
 * the list is empty and the gate is open, a click or key calls Leave.
 */
#include "tutorial/opening/start_story.h"

#include "core/scenes/scene_flow.h"
#include "core/state/game_manager.h"
#include "platform/anim/animator.h"
#include "platform/app/engine.h"
#include "platform/input/input.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "tutorial/speech/read_aloud.h"

namespace rumbler {

void StartStory::Start() {
    anim = Ref<Animator>(gameObject().ComponentAt<Animator>("Mask"));
    voice_.Attach(gameObject(), false);
}

void StartStory::Update() {
    const Input& in = Engine::Current().input;
    // Tested ahead of the gate, so that Escape also works during a panel's wait.
    if (in.GetKeyDown(Key::Escape)) {
        Leave();
        return;
    }
    if (!canSet) return;
    if (!times.empty()) {
        if (Animator* animator = anim.get()) animator->SetTrigger(kNextTrigger);
        // The counter is raised before use, so the clips are numbered from 1.
        voice_.Say(read_aloud::StoryClip(++shown_));
        canSet = false;
        // With waits of 2, 2, 2 and 3 seconds, the panels come at about 0, 2, 4 and 6 seconds, and
        // a tap counts from about 9.
        const double wait = times.front();
        times.erase(times.begin());
        Engine::Current().routines.Wait(
            wait,
            [self = Ref<StartStory>(this)] {
                if (StartStory* story = self.get()) story->canSet = true;
            },
            &gameObject());
        return;
    }
    if (GameManager::Main().GetClick() || in.GetKeyDown(Key::Enter) || in.GetKeyDown(Key::Space)) Leave();
}

// One scene change, however many taps follow.
void StartStory::Leave() {
    if (leaving_) return;
    leaving_ = true;
    voice_.Silence();
    LoadGameScene(kGuideScene);
}

void RegisterStartStory() {
    RegisterComponent<StartStory>("StartStory");
}

}  // namespace rumbler
