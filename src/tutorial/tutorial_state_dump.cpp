// Adds the dialogue bubble, the help overlay and the first-visit guide to the --state dump when the
// scene has them.
#include "platform/app/app_hooks.h"
#include "platform/app/engine.h"
#include "platform/objects/game_object.h"
#include "platform/ui/text.h"
#include "tutorial/dialogue/talk_tip.h"
#include "tutorial/guide/start_teach_house.h"
#include "tutorial/help/help_plane.h"
#include "tutorial/opening/start_story.h"

namespace rumbler {
namespace {

bool Shown(const Ref<GameObject>& object) {
    return object && object->activeInHierarchy();
}

nlohmann::ordered_json DumpBubble(const TalkTip& tip) {
    nlohmann::ordered_json j;
    j["shown"] = Shown(tip.tip);
    j["line"] = tip.talk ? tip.talk->text : "";
    j["waitingForTap"] = Shown(tip.skip);
    j["linesLeft"] = tip.mainTalks.size();
    j["speaking"] = tip.voice().saying();
    j["atTheBottom"] = tip.atTheBottom;
    return j;
}

nlohmann::ordered_json DumpHelp(const HelpPlane& help) {
    nlohmann::ordered_json j;
    j["open"] = Shown(help.openTip);
    std::string page;
    for (const auto& [key, object] : help.helpPlanes)
        if (Shown(object)) page = key;
    j["page"] = page;
    j["speaking"] = help.voice().saying();
    return j;
}

}  // namespace

void RegisterTutorialStateDump() {
    AppHooks::Get().installServices.push_back([](Engine& engine) {
        engine.stateWriters.push_back([&engine](nlohmann::ordered_json& state) {
            nlohmann::ordered_json tutorial;
            if (auto* tip = engine.world.FindComponent<TalkTip>(true))
                tutorial["bubble"] = DumpBubble(*tip);
            if (auto* help = engine.world.FindComponent<HelpPlane>(true))
                tutorial["help"] = DumpHelp(*help);
            if (auto* guide = engine.world.FindComponent<StartTeachHouse>(true))
                tutorial["guide"] = {{"bubble", guide->openNumber},
                                     {"waitingForHanging", guide->waitingForHanging()}};
            if (auto* story = engine.world.FindComponent<StartStory>(true))
                tutorial["story"] = {{"shown", Shown(Ref<GameObject>(&story->gameObject()))},
                                     {"speaking", story->voice().saying()}};
            if (!tutorial.empty()) state["tutorial"] = tutorial;
        });
    });
}

}  // namespace rumbler
