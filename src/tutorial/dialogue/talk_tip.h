#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "platform/tween/tween.h"
#include "tutorial/speech/voice.h"

namespace rumbler {

class CanvasButton;
class GameObject;
class Text;

// The dialogue bubble of a scene. It listens for "展示对话_" + key for every dialogue of the
// table, types the dialogue's lines one page at a time, speaks each line as it starts, and
// closes after the last tap, running the continuation left in GameManager::talkEndEvent.
//
// A tap while a line is still typing shows the whole line at once (the next tap moves on), so
// a child's impatient tap is never lost. Enter works like a tap on desktops.
class TalkTip : public Component {
  public:
    static constexpr const char* kEnglishSuffix = "_En";
    static constexpr float kSkipPulseScale = 1.2f;  // the marker grows to this and back
    static constexpr double kSkipPulseSeconds = 1;  // each way

    bool stopClick = false;  // a line is typing: a tap completes it instead of moving on
    // The bubble sits at the bottom of the screen (a driving level, where the vehicle fills the
    // top); otherwise near the top until a win moves it down.
    bool atTheBottom = false;
    // The bubble sits in the top-left corner (the tutorial drive, whose hint cards hold the bottom).
    bool atTheTopLeft = false;
    // Lines of every dialogue: the Chinese ones under the key, the English ones under key + "_En".
    std::map<std::string, std::vector<std::string>> talks;
    std::vector<std::string> mainTalks;  // lines of the current dialogue still to show
    Ref<GameObject> tip;                 // "Tip": the bubble
    Ref<CanvasButton> talkTip;           // "Tip/talkTip": its tap target
    Ref<Text> talk;                      // "Tip/talkTip/talk": the line shown
    Ref<GameObject> skip;                // "Tip/talkTip/skip": invites the next tap

    TalkTip();
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    // The scene's bubble is on screen: Enter and A belong to it, so no screen rings a button of
    // its own meanwhile.
    static bool Showing();

  private:
    static TalkTip* current_;
    std::vector<std::string> everyTime_;  // keys shown on every occasion; the rest once
    std::vector<std::string> onceOnly_;
    Tween typing_;
    std::string dialogueKey_;  // without the language suffix, for the spoken clips
    int lineNumber_ = 0;       // of the line on the bubble, from 1
    Voice voice_;              // speaks each line as its typing starts; holds while paused

    void SetTake(const std::string& text);
    void SetTakeRepeat(const std::string& text);
    void SetNextTalk();
    void SkipTalk();
    void TypeFirstLine();
    void Type(const std::string& line);
    void FollowLanguage();
    std::string LanguageKey(const std::string& text) const;  // the key of its lines in the language shown

  public:
    const Voice& voice() const { return voice_; }
};

}  // namespace rumbler
