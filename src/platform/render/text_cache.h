#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/screen_painter.h"
#include "platform/render/texture.h"

namespace rumbler {

// Rendered text blocks, so text that does not change is drawn from a texture every frame and
// rendered only once. Keyed by text, look and wrapping width; the colour's alpha is left out
// (draw with it as a tint) so fading text is not re-rendered. Blocks unused for kKeepSeconds
// are dropped by Trim.
class TextCache {
  public:
    struct Block {
        std::shared_ptr<Texture> texture;  // nullptr when there is nothing to draw
        Vec2 size;                         // pixels of the laid-out block
    };
    static constexpr double kKeepSeconds = 3;

    static TextCache& Get();
    // `maxWidth` 0 = no wrapping.
    const Block& Render(const std::string& utf8, const TextStyle& style, float maxWidth);
    Vec2 Measure(const std::string& utf8, const TextStyle& style, float maxWidth);
    // Advances the cache's clock (seconds) and drops stale blocks.
    void Trim(double now);
    void Clear();

    int renders() const { return renders_; }
    size_t size() const { return blocks_.size(); }

  private:
    struct Entry {
        Block block;
        double lastUsed = 0;
    };
    std::unordered_map<std::string, Entry> blocks_;
    double now_ = 0;
    int renders_ = 0;
};

// Horizontal and vertical placement of an alignment, 0..1 (0 = left / top).
float AlignX(TextAlign align);
float AlignY(TextAlign align);

}  // namespace rumbler
