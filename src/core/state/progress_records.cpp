/*
 * Keeps map progress and collectible counts in plain vectors that are searched from the front by
 * id or index, so the first match wins. The node setters go through Find and report whether the
 * node exists, which lets a caller skip saving when nothing matched. The collectible writers
 * append an entry when none matches, which keeps one entry per index.
 */
#include "core/state/progress_records.h"

#include <algorithm>
#include <limits>

namespace rumbler {

Levels::Levels(int count) {
    for (int id = 1; id <= count; ++id) levels.push_back({id, 0, -1, false, false});
    // A count of 0 or less leaves the list empty, and front() on an empty vector is undefined.
    if (!levels.empty()) levels.front().isOpen = true;
}

// The pointer leads into the vector, so it is good only until `levels` grows, is reassigned or is
// destroyed.
LevelProperty* Levels::Find(int id) {
    for (auto& l : levels)
        if (l.id == id) return &l;
    return nullptr;
}

LevelProperty Levels::GetLevel(int id) const {
    for (const auto& l : levels)
        if (l.id == id) return l;
    // The fallback carries the first node's id, so compare the id to notice an unknown node; an
    // empty list gives id 0.
    return levels.empty() ? LevelProperty{} : levels.front();
}

bool Levels::SetOpen(int id) {
    LevelProperty* l = Find(id);
    if (l) l->isOpen = true;
    return l != nullptr;
}

bool Levels::SetAnimEndFlag(int id) {
    LevelProperty* l = Find(id);
    if (l) l->animEnd = true;
    return l != nullptr;
}

bool Levels::SetLevel(int id, int level) {
    LevelProperty* l = Find(id);
    if (l) l->setLevel = level;
    return l != nullptr;
}

bool Levels::SetLevelMachine(int id, int machine) {
    LevelProperty* l = Find(id);
    if (l) l->machine = machine;
    return l != nullptr;
}

// There is no floor at zero: 2 owned plus -5 is stored as -3.
void GetMatters::PlayerGetMatter(int index, int number) {
    for (auto& m : getmatters)
        if (m.index == index) {
            // Saturates rather than overflowing on a stored count near the int limits.
            m.number = int(std::clamp<long long>(static_cast<long long>(m.number) + number,
                                                 std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
            return;
        }
    getmatters.push_back({index, number});
}

void GetMatters::SetMatter(int index, int number) {
    for (auto& m : getmatters)
        if (m.index == index) {
            m.number = number;
            return;
        }
    getmatters.push_back({index, number});
}

int GetMatters::GetMatterNumber(int index) const {
    for (const auto& m : getmatters)
        if (m.index == index) return m.number;
    // An index never stored and one stored with 0 look the same to the caller.
    return 0;
}

}  // namespace rumbler
