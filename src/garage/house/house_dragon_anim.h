#pragma once
#include <string>
#include <vector>

#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class Animator;
class Armature;
class CanvasButton;
class Text;

// The garage's talking dragon: idles, now and then walks or says a driving hint in its bubble,
// and waves or laughs when tapped.
class HouseDragonAnim : public Component {
  public:
    Ref<Animator> anim;                // own animator: triggers "Walk" and "Talk"
    Ref<CanvasButton> dragonButton;    // "Dragon"
    Ref<Text> talk;                    // "TalkTip/talkTip/talk"
    Ref<Armature> setAnim;             // "Dragon/wait/Armature"
    std::vector<std::string> talks;    // Chinese hints
    std::vector<std::string> talksEn;  // English hints
    std::vector<std::string> clickAnim;

    HouseDragonAnim();
    void Start() override;

  private:
    void Mood();
};

// The garage's blue dragon: idles, now and then walks, and waves or laughs when tapped.
class HouseBlueDragonAnim : public Component {
  public:
    Ref<Animator> anim;              // own animator: trigger "Walk"
    Ref<CanvasButton> dragonButton;  // "Anim"
    Ref<Armature> setAnim;           // "Anim/Wait"
    std::vector<std::string> clickAnim;

    HouseBlueDragonAnim();
    void Start() override;
};

}  // namespace rumbler
