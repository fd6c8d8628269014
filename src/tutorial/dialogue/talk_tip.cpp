#include "tutorial/dialogue/talk_tip.h"

#include "core/events/event_system_manager.h"
#include "core/state/game_manager.h"
#include "level/level_events.h"
#include "platform/app/engine.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/tween/ease.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/text.h"
#include "shared/ui/canvas_button.h"
#include "tutorial/dialogue/bubble_placement.h"
#include "tutorial/dialogue/dialogue_table.h"
#include "tutorial/dialogue/line_typing.h"
#include "tutorial/once_flag.h"
#include "tutorial/speech/read_aloud.h"
#include "tutorial/tutorial_events.h"

namespace rumbler {

namespace {
// Children found by path, declared with the registration at the end of the file.
constexpr const char* kTalkBubble = "Tip";
constexpr const char* kTalkSkip = "Tip/talkTip/skip";
}  // namespace

namespace {

void Show(const Ref<GameObject>& object, bool on) {
    if (GameObject* o = object.get()) o->SetActive(on);
}
}  // namespace

TalkTip::TalkTip() {
    for (DialogueEntry& entry : LoadDialogueTable(DialogueFile())) {
        talks[entry.key] = std::move(entry.cn);
        talks[entry.key + kEnglishSuffix] = std::move(entry.en);
        (entry.everyTime ? everyTime_ : onceOnly_).push_back(entry.key);
    }
}

TalkTip* TalkTip::current_ = nullptr;

bool TalkTip::Showing() {
    const GameObject* bubble = current_ ? current_->tip.get() : nullptr;
    return bubble && bubble->activeInHierarchy();
}

void TalkTip::OnDestroy() {
    if (current_ == this) current_ = nullptr;
}

void TalkTip::Awake() {
    current_ = this;
    GameObject& self = gameObject();
    tip = self.Find(kTalkBubble);
    talkTip = self.ComponentAt<CanvasButton>("Tip/talkTip");
    talk = self.ComponentAt<Text>("Tip/talkTip/talk");
    skip = self.Find(kTalkSkip);
    if (atTheBottom && tip) PlaceBubbleAtTheBottom(*tip);
    voice_.Attach(self, true);
    if (CanvasButton* button = talkTip.get()) button->onClick = [this] { SetNextTalk(); };
    if (GameObject* marker = skip.get())
        tween::Scale(*marker, kSkipPulseScale, kSkipPulseSeconds).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);

    auto& bus = EventSystemManager::Main();
    for (const std::string& key : everyTime_)
        bus.AddEvent(&self, tutorial_events::kDialoguePrefix + key, [this, key] { SetTakeRepeat(key); });
    for (const std::string& key : onceOnly_)
        bus.AddEvent(&self, tutorial_events::kDialoguePrefix + key, [this, key] { SetTake(key); });
    // The win panel fills the middle of the screen: the mentor's praise moves below it.
    bus.AddEvent(&self, level_events::kGameWin, [this] {
        if (GameObject* bubble = tip.get()) PlaceBubbleAtTheBottom(*bubble);
    });
}

// Enter taps the bubble, for players on a keyboard; so does the controller's A outside a level
// (where A jumps) while no focus ring shows (which A would press instead).
void TalkTip::Update() {
    GameObject* bubble = tip.get();
    if (!bubble || !bubble->activeSelf()) return;
    const Input& in = Engine::Current().input;
    const auto& focus = Engine::Current().System<FocusNavigator>();
    const bool padTap = in.GetPadButtonDown(PadButton::A) && !focus.driving() && !focus.ringShown();
    if (in.GetKeyDown(Key::Enter) || padTap) SetNextTalk();
}

void TalkTip::SetTake(const std::string& text) {
    if (!TakeOnceFlag(tutorial_events::kDialoguePrefix + text)) return;
    SetTakeRepeat(text);
}

void TalkTip::SetTakeRepeat(const std::string& text) {
    std::string key = GameManager::Main().isChinese() ? text : text + kEnglishSuffix;
    auto lines = talks.find(key);
    if (lines == talks.end() || lines->second.empty()) {
        Log::Warning("TalkTip: no lines for dialogue \"" + key + "\"");
        return;
    }
    Show(tip, true);
    // A dialogue that arrives while another is on screen replaces it: its typing and voice stop.
    typing_.Kill();
    voice_.Silence();
    mainTalks = lines->second;
    dialogueKey_ = text;
    lineNumber_ = 0;
    TypeFirstLine();
}

void TalkTip::SetNextTalk() {
    Log::Debug(std::string("stopclick===") + (stopClick ? "True" : "False"));
    if (stopClick) {
        typing_.Complete();  // shows the whole line and the marker; the next tap moves on
        return;
    }
    Log::Debug("mainTalks.Count===" + std::to_string(mainTalks.size()));
    if (mainTalks.empty()) {
        stopClick = true;
        Show(skip, false);
        SkipTalk();
        return;
    }
    TypeFirstLine();
}

void TalkTip::TypeFirstLine() {
    stopClick = true;
    Show(skip, false);
    voice_.Silence();
    ++lineNumber_;
    if (Text* text = talk.get())
        typing_ = TypeLine(*text, mainTalks.front(), [this] {
            Show(skip, true);
            stopClick = false;
        });
    mainTalks.erase(mainTalks.begin());
    voice_.Say(read_aloud::DialogueClip(dialogueKey_, lineNumber_));
}

// The continuation is taken out of the slot and the bubble closed before it runs, so a
// continuation may start the next dialogue at once without losing its own continuation.
void TalkTip::SkipTalk() {
    Log::Debug("SkipTalk===11");
    mainTalks.clear();
    voice_.Silence();
    GameManager& game = GameManager::Main();
    std::function<void()> continuation = std::move(game.talkEndEvent);
    game.talkEndEvent = [] {};
    Show(tip, false);
    Log::Debug("SkipTalk===22");
    if (continuation) continuation();
    Log::Debug("SkipTalk===33");
}

void RegisterTalkTip() {
    RegisterComponent<TalkTip>("TalkTip", {Field("atTheBottom", &TalkTip::atTheBottom)},
                               {Required(kTalkBubble), Optional(kTalkSkip)});
}

}  // namespace rumbler
