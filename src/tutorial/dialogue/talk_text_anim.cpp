/*
 * Replays the text its object already holds as typing, then announces the end on the event bus;
 * without a Text component it sends nothing.
 */
#include "tutorial/dialogue/talk_text_anim.h"

#include "core/events/event_system_manager.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/ui/text.h"
#include "tutorial/dialogue/line_typing.h"
#include "tutorial/tutorial_events.h"

namespace rumbler {

namespace {}

void TalkTextAnim::Start() {
    Text* text = gameObject().GetComponent<Text>();
    if (!text) return;
    // A copy is needed because TypeLine clears the component's text before using the line.
    std::string line = text->text;
    TypeLine(*text, line, [] { EventSystemManager::Main().Send(tutorial_events::kTeachTalkEnd); });
}

void RegisterTalkTextAnim() {
    RegisterComponent<TalkTextAnim>("TalkTextAnim");
}

}  // namespace rumbler
