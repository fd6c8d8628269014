#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/progress_records.h"

namespace rumbler {

// A stored record read back: the record to use, and what was wrong when it had to be repaired.
template <class T>
struct CheckedRecord {
    T record;
    bool repaired = false;
    std::string problem;  // empty when the stored text was used as it is
};

// Reads a stored "Levels" text. A text that is not JSON, or of the wrong shape (nodes missing,
// repeated or outside 1..45, members of the wrong type, values out of range) is repaired: each
// valid node is kept (the first one of a repeated id), every other node is rebuilt as on a fresh
// start, node 1 is open, and so is every neighbour of a completed node, so a repaired map never
// shuts the child out of a node it had reached. The result holds nodes 1..45 in id order. Members
// missing from a node read as zero and unknown members are ignored, as for any record.
CheckedRecord<Levels> CheckLevels(std::string_view text, const std::map<int, std::vector<int>>& openLevelList);

// Reads a stored "GetMatter" text, keeping each entry of the right shape (the first one of a
// repeated index) and dropping the others.
CheckedRecord<GetMatters> CheckMatters(std::string_view text);

}  // namespace rumbler
