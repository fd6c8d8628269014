#pragma once
#include <string>

#include "platform/ui/graphic.h"

namespace rumbler {

// A string laid out in the element's rect. Rich-text tags (<color=#rrggbb>, <size=N>, <b>) go
// to the painter as written; it interprets them.
class Text : public Graphic {
  public:
    Text() { color = Color::Black(); }
    std::string text;     // UTF-8
    float fontSize = 32;  // canvas units; painted at fontSize × the element's scale on screen
    TextAlign alignment = TextAlign::UpperLeft;
    bool wrap = true;
    bool bold = false;
    float lineSpacing = 1;

    TextStyle Style(float alpha) const;
    void Paint(ScreenPainter& painter, float alpha) const override;
};

}  // namespace rumbler
