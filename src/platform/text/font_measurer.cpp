/*
 * Supplies text layout with real font metrics by asking Fonts for the font at a rounded size and
 * weight. Measured widths are remembered, because layout asks for the same words again and again.
 * Without a font every metric is 0.
 */
#include <cmath>
#include <string>
#include <unordered_map>

#include "platform/text/fonts.h"
#include "platform/text/text_layout.h"

namespace rumbler {

namespace {

int PixelSize(float size) {
    return std::max(1, int(std::lround(size)));
}

class TtfMeasurer final : public TextMeasurer {
  public:
    float Width(std::string_view utf8, float size, bool bold) override {
        TTF_Font* font = Fonts::Get().Font(PixelSize(size), bold);
        if (!font || utf8.empty()) return 0;
        // Size, weight letter and text form one key: "ab" in bold at 16 gives "16bab".
        std::string key = std::to_string(PixelSize(size)) + (bold ? "b" : "r") + std::string(utf8);
        if (auto it = widths_.find(key); it != widths_.end()) return it->second;
        if (widths_.size() > kMaxRemembered) widths_.clear();
        int w = 0, h = 0;
        // A string_view need not end in a null byte, so the tail of `key`, which does, is passed:
        // for "16bab" it starts at 5 - 2 = 3.
        TTF_SizeUTF8(font, key.c_str() + (key.size() - utf8.size()), &w, &h);
        return widths_[key] = float(w);
    }
    float LineHeight(float size, bool bold) override {
        TTF_Font* font = Fonts::Get().Font(PixelSize(size), bold);
        return font ? float(TTF_FontLineSkip(font)) : 0;
    }
    float Ascent(float size, bool bold) override {
        TTF_Font* font = Fonts::Get().Font(PixelSize(size), bold);
        return font ? float(TTF_FontAscent(font)) : 0;
    }

  private:
    static constexpr size_t kMaxRemembered = 20000;  // word widths kept before starting afresh
    std::unordered_map<std::string, float> widths_;
};

}  // namespace

TextMeasurer& FontMeasurer() {
    static TtfMeasurer measurer;
    return measurer;
}

}  // namespace rumbler
