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
#include "tutorial/teach/teach_game_canvas_controller.h"
#include "tutorial/teach/teach_game_controller.h"

namespace rumbler {
namespace {

// Asks for activeInHierarchy, so an object that is switched on under a hidden parent counts as not
// shown, and so does an empty reference.
bool Shown(const Ref<GameObject>& object) {
    return object && object->activeInHierarchy();
}

nlohmann::ordered_json DumpBubble(const TalkTip& tip) {
    nlohmann::ordered_json j;
    j["shown"] = Shown(tip.tip);
    // Read whether or not the bubble is shown, so a hidden bubble can still report text here.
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
    // Stays empty when no page is shown. If several are, the last one in the order of helpPlanes
    // wins.
    std::string page;
    for (const auto& [key, object] : help.helpPlanes)
        if (Shown(object)) page = key;
    j["page"] = page;
    j["speaking"] = help.voice().saying();
    return j;
}

// The tutorial drive: how far its script has come and what the controls let through.
nlohmann::ordered_json DumpTeach(const TeachGameController& teach) {
    nlohmann::ordered_json j;
    j["stepsRun"] = teach.stepsRun();
    j["stepFrames"] = teach.stepFrames();
    // -1 means no marker, the same value as TeachStep::kNoMarker. The loop looks at the children's
    // own active flags, so the index is reported even if a parent of the markers is hidden.
    int marker = -1;
    if (GameObject* show = teach.show.get())
        for (int i = 0; i < show->transform().childCount(); ++i)
            if (show->transform().GetChild(i).gameObject().activeSelf()) marker = i;
    j["marker"] = marker;
    // Without a HUD the keys hint, directions, jump and grab are left out of the dump, not written
    // as false.
    if (const TeachGameCanvasController* hud = teach.teachGameCanvasController.get()) {
        std::string hint = "关闭";
        for (const auto& [name, picture] : hud->setTeachTexture)
            if (Shown(picture)) hint = name;
        j["hint"] = hint;
        std::string directions;
        // The letters come in the fixed order L, R, U, D: a step that allows A and D gives "LR",
        // and one that allows no direction gives "".
        for (auto [key, letter] :
             {std::pair{DriverKey::A, 'L'}, {DriverKey::D, 'R'}, {DriverKey::W, 'U'}, {DriverKey::S, 'D'}})
            if (hud->Allows(key)) directions += letter;
        j["directions"] = directions;
        j["jump"] = !hud->stopJump;
        j["grab"] = !hud->stopTake;
    }
    return j;
}

}  // namespace

// Works in two stages: the hook runs once there is an engine, and adds a writer to that same
// engine. The writer looks the components up again on every dump and keeps no pointer to them, so
// a change of scene between two dumps does no harm.
void RegisterTutorialStateDump() {
    AppHooks::Get().installServices.push_back([](Engine& engine) {
        engine.stateWriters.push_back([&engine](nlohmann::ordered_json& state) {
            nlohmann::ordered_json tutorial;
            if (auto* tip = engine.world.FindComponent<TalkTip>(true)) tutorial["bubble"] = DumpBubble(*tip);
            if (auto* help = engine.world.FindComponent<HelpPlane>(true)) tutorial["help"] = DumpHelp(*help);
            if (auto* guide = engine.world.FindComponent<StartTeachHouse>(true))
                tutorial["guide"] = {{"bubble", guide->openNumber}, {"waitingForHanging", guide->waitingForHanging()}};
            if (auto* story = engine.world.FindComponent<StartStory>(true))
                tutorial["story"] = {{"shown", Shown(Ref<GameObject>(&story->gameObject()))},
                                     {"speaking", story->voice().saying()}};
            if (auto* teach = engine.world.FindComponent<TeachGameController>(true))
                tutorial["teach"] = DumpTeach(*teach);
            // A scene with none of these components gets no "tutorial" key at all.
            if (!tutorial.empty()) state["tutorial"] = tutorial;
        });
    });
}

}  // namespace rumbler
