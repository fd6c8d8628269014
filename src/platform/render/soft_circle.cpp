/*
 * Builds a 64 by 64 white disc on the first call and hands that same texture to every caller.
 */
#include "platform/render/soft_circle.h"

#include <algorithm>
#include <cmath>

namespace rumbler {

std::shared_ptr<Texture> SoftCircleTexture() {
    static std::shared_ptr<Texture> circle = [] {
        constexpr int kSide = 64;  // pixels
        auto t = std::make_shared<Texture>(kSide, kSide);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                float d = std::hypot(x + 0.5f - kSide / 2.f, y + 0.5f - kSide / 2.f) / (kSide / 2.f);
                // d is 0 at the centre and 1 at the rim, so alpha is full up to d = 2/3; at d =
                // 5/6, a is 0.5 and the smoothstep below keeps it at 0.5.
                float a = std::clamp((1 - d) * 3, 0.f, 1.f);  // solid core, soft rim
                t->SetPixel(x, y, {1, 1, 1, a * a * (3 - 2 * a)});
            }
        return t;
    }();
    return circle;
}

}  // namespace rumbler
