#pragma once
#include <string>

#include "platform/objects/ref.h"

namespace rumbler {

class AudioSource;
class GameObject;

// A speaking channel of its own, on the object of the component that speaks, so a spoken line
// never takes an effect channel or AudioManager's shared completion slot. Lines are Dub clips,
// looked up in the language's voice folder, and play only while read-aloud is on.
class Voice {
  public:
    // Adds the channel to `owner`. With `followsPause` a line holds while the game is paused
    // ("游戏暂停" / "游戏继续"); without, it goes on (the help overlay speaks over its own pause).
    void Attach(GameObject& owner, bool followsPause);
    // Starts `clip` from its beginning, replacing any line still playing.
    void Say(const std::string& clip);
    void Silence();
    // The clip last started and not silenced since (empty when silent or read-aloud is off).
    const std::string& saying() const { return saying_; }
    AudioSource* channel() const { return channel_.get(); }

  private:
    Ref<AudioSource> channel_;
    std::string saying_;
};

}  // namespace rumbler
