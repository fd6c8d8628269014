/*
 * Gathers the component's fields into a TextStyle and hands it to the painter with the string and
 * its screen box.
 */
#include "platform/ui/text.h"

#include "platform/ui/graphic_fields.h"
#include "platform/ui/rect_transform.h"

namespace rumbler {

TextStyle Text::Style(float alpha) const {
    TextStyle style;
    RectTransform* rt = rectTransform();
    // Canvas units become pixels by the vertical scale: size 32 at scale 1.5 gives 48. Without a
    // rect transform the size stays as it is.
    style.fontSize = fontSize * (rt ? rt->localToScreen().AxisScale().y : 1.f);
    style.color = Tint(alpha);
    style.align = alignment;
    style.wrap = wrap;
    style.bold = bold;
    style.lineSpacing = lineSpacing;
    return style;
}

void Text::Paint(ScreenPainter& painter, float alpha) const {
    if (text.empty() || color.a * alpha <= 0) return;
    painter.DrawText(text, ScreenBox(), Style(alpha));
}

void RegisterText() {
    RegisterComponent<Text>(
        "Text", GraphicFields<Text>({Field("text", &Text::text), Field("fontSize", &Text::fontSize),
                                     Field("alignment", &Text::alignment), Field("wrap", &Text::wrap),
                                     Field("bold", &Text::bold), Field("lineSpacing", &Text::lineSpacing)}));
}

}  // namespace rumbler
