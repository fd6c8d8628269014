#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tween/tween_node.h"

namespace rumbler {

// Byte offsets in `text` where each typed letter ends. A letter is one UTF-8 character
// (a Chinese character counts as one); a markup tag such as <color=#ff0000> or </color> is
// never cut and shows together with the letter after it. Tags after the last letter end with
// it, so the last offset is always the text's length. A '<' that opens no tag is a letter.
std::vector<size_t> TypedLetterEnds(std::string_view text);

// Shows `fullText` letter by letter: at progress t the first floor(t × letters) letters.
class TextTypingTween final : public TweenNode {
  public:
    TextTypingTween(std::function<void(std::string)> set, std::string fullText);

  protected:
    void Apply(float t, int loop) override;

  private:
    std::function<void(std::string)> set_;
    std::string text_;
    std::vector<size_t> ends_;
    int shown_ = -1;  // letters last shown
};

}  // namespace rumbler
