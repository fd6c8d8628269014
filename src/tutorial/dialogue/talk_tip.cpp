#include "tutorial/dialogue/talk_tip.h"

#include <algorithm>

#include "core/events/event_system_manager.h"
#include "core/state/game_manager.h"
#include "level/level_events.h"
#include "platform/app/engine.h"
#include "platform/app/language_switch.h"
#include "platform/audio/audio_source.h"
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
    if (atTheTopLeft && tip) PlaceBubbleAtTheTopLeft(*tip);
    voice_.Attach(self, true);
    if (CanvasButton* button = talkTip.get()) button->onClick = [this] { SetNextTalk(); };
    if (GameObject* marker = skip.get())
        tween::Scale(*marker, kSkipPulseScale, kSkipPulseSeconds).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);

    auto& bus = EventSystemManager::Main();
    for (const std::string& key : everyTime_)
        bus.AddEvent(&self, tutorial_events::kDialoguePrefix + key, [this, key] { SetTakeRepeat(key); });
    for (const std::string& key : onceOnly_)
        bus.AddEvent(&self, tutorial_events::kDialoguePrefix + key, [this, key] { SetTake(key); });
    Engine::Current().System<LanguageSwitch>().Listen(*this, [this] { FollowLanguage(); });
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

std::string TalkTip::LanguageKey(const std::string& text) const {
    return GameManager::Main().isChinese() ? text : text + kEnglishSuffix;
}

void TalkTip::SetTakeRepeat(const std::string& text) {
    std::string key = LanguageKey(text);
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
    Type(mainTalks.front());
    mainTalks.erase(mainTalks.begin());
    voice_.Say(read_aloud::DialogueClip(dialogueKey_, lineNumber_));
}

void TalkTip::Type(const std::string& line) {
    Text* text = talk.get();
    if (!text) return;
    typing_ = TypeLine(*text, line, [this] {
        Show(skip, true);
        stopClick = false;
    });
}

// A language chosen while the bubble shows lays the dialogue out again in that language at once:
// the line on the bubble (typed again if it was still typing, else shown whole), the lines still
// to come, and the voice if it was still speaking.
void TalkTip::FollowLanguage() {
    const GameObject* bubble = tip.get();
    if (!bubble || !bubble->activeSelf() || lineNumber_ < 1) return;
    auto found = talks.find(LanguageKey(dialogueKey_));
    if (found == talks.end() || found->second.empty()) return;
    const std::vector<std::string>& lines = found->second;
    const size_t shown = std::min(static_cast<size_t>(lineNumber_), lines.size());
    mainTalks.assign(lines.begin() + static_cast<std::ptrdiff_t>(shown), lines.end());
    const std::string& line = lines[shown - 1];
    if (stopClick) {
        typing_.Kill();
        Type(line);
    } else if (Text* text = talk.get()) {
        text->text = line;
    }
    const AudioSource* channel = voice_.channel();
    if (!channel || !(channel->isPlaying() || channel->isPaused())) return;
    const bool paused = channel->isPaused();  // with the game, as when settings open over the level
    voice_.Say(read_aloud::DialogueClip(dialogueKey_, lineNumber_));
    if (AudioSource* speaking = voice_.channel(); speaking && paused) speaking->Pause();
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
    RegisterComponent<TalkTip>(
        "TalkTip", {Field("atTheBottom", &TalkTip::atTheBottom), Field("atTheTopLeft", &TalkTip::atTheTopLeft)},
        {Required(kTalkBubble), Optional(kTalkSkip)});
}

}  // namespace rumbler
