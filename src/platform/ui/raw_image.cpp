/*
 * Draws a texture, or a plain rectangle when there is none, in the graphic's tint, and describes
 * uvRect to the component registry. That field gets its own callbacks because it is stored as a
 * JSON array of four numbers.
 */
#include "platform/ui/raw_image.h"

#include "platform/ui/graphic_fields.h"

namespace rumbler {

void RawImage::Paint(ScreenPainter& painter, float alpha) const {
    Color tint = Tint(alpha);
    // A fully transparent image would change nothing on screen, so it is skipped.
    if (tint.a <= 0) return;
    if (texture)
        painter.DrawTexture(*texture, ScreenBox(), tint, uvRect);
    else
        painter.FillRect(ScreenBox(), tint);
}

namespace {
// uvRect as [x, y, width, height].
FieldInfo UvRectField() {
    FieldInfo f;
    f.name = "uvRect";
    f.typeName = "Rect";
    f.defaultValue = {0, 0, 1, 1};
    f.set = [](Component& c, const nlohmann::json& v, FieldContext&) {
        // The shape is checked first because the reads below index four entries.
        if (!v.is_array() || v.size() != 4) ThrowFieldType("uvRect", "[x, y, width, height]", v);
        auto at = [&](size_t i) { return ReadComponent(v, i, "uvRect", "[x, y, width, height]"); };
        static_cast<RawImage&>(c).uvRect = {at(0), at(1), at(2), at(3)};
    };
    f.get = [](const Component& c) {
        const ScreenRect& r = static_cast<const RawImage&>(c).uvRect;
        return nlohmann::json{r.x, r.y, r.width, r.height};
    };
    f.copy = [](const Component& from, Component& to) {
        static_cast<RawImage&>(to).uvRect = static_cast<const RawImage&>(from).uvRect;
    };
    // Four plain numbers refer to no objects, so nothing needs remapping.
    f.remap = [](Component&, const ObjectMap&) {};
    return f;
}

}  // namespace

void RegisterRawImage() {
    RegisterComponent<RawImage>("RawImage", GraphicFields<RawImage>({UvRectField()}));
}

}  // namespace rumbler
