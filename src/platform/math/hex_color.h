#pragma once
#include <charconv>
#include <optional>
#include <string_view>

#include "platform/math/vec.h"

namespace rumbler {

// "#rrggbb" or "#rrggbbaa" as a colour (alpha 1 when not given); nullopt for anything else.
inline std::optional<Color> ParseHexColor(std::string_view hex) {
    if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * 2 + 1 < hex.size(); ++i) {
        unsigned v = 0;
        auto [end, err] = std::from_chars(hex.data() + 1 + i * 2, hex.data() + 3 + i * 2, v, 16);
        if (err != std::errc() || end != hex.data() + 3 + i * 2) return std::nullopt;
        c[i] = float(v) / 255.f;
    }
    return Color{c[0], c[1], c[2], c[3]};
}

}  // namespace rumbler
