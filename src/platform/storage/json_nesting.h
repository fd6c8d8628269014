#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

namespace rumbler {

// How deep arrays and objects may nest in any JSON the game reads (records, scenes, prefabs,
// levels). The deepest committed file nests far less; the limit keeps every recursive walk of a
// parsed document within a small, fixed stack.
constexpr int kMaxJsonNesting = 128;

// The byte offset of the first bracket that opens a level deeper than `maxDepth`, or nullopt.
// Brackets inside strings and in // and /* */ comments do not count.
std::optional<std::size_t> FindTooDeepNesting(std::string_view text, int maxDepth = kMaxJsonNesting);

}  // namespace rumbler
