#pragma once
#include <vector>

#include "platform/storage/json_record.h"

namespace rumbler {

// One map node's progress.
struct LevelProperty {
    int id = 0;
    int setLevel = 0;  // content level fixed at the first win; 0 = never completed
    int machine = -1;  // end-station machine variant 0..3 fixed at the first win; -1 = none yet
    bool isOpen = false;
    bool animEnd = false;  // the map has shown the node's opening animation
};
RUMBLER_JSON_RECORD(LevelProperty, id, setLevel, machine, isOpen, animEnd)

// The whole map's progress, nodes in order.
struct Levels {
    std::vector<LevelProperty> levels;

    Levels() = default;
    // Nodes 1..count with their initial values, node 1 open.
    explicit Levels(int count);
    // A copy of the node with that id, or of the first node when there is none.
    LevelProperty GetLevel(int id) const;
    // These three return whether a node with that id exists (and was changed).
    bool SetOpen(int id);
    bool SetAnimEndFlag(int id);
    bool SetLevel(int id, int level);
    bool SetLevelMachine(int id, int machine);
    LevelProperty* Find(int id);
};
RUMBLER_JSON_RECORD(Levels, levels)

struct GetMatter {
    int index = 0;   // the collectible's number
    int number = 0;  // how many the player owns
};
RUMBLER_JSON_RECORD(GetMatter, index, number)

// Collectibles owned, at most one entry per index, in insertion order.
struct GetMatters {
    std::vector<GetMatter> getmatters;

    // Adds `number` (may be negative) to the entry, or appends one.
    void PlayerGetMatter(int index, int number);
    void SetMatter(int index, int number);
    int GetMatterNumber(int index) const;
};
RUMBLER_JSON_RECORD(GetMatters, getmatters)

}  // namespace rumbler
