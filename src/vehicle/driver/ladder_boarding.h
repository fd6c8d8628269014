#pragma once

namespace rumbler {

// Where the driver gets on a ladder, from heights in the ladder's parent's local units.
enum class LadderEnd { None, Top, Bottom };

// The end the driver is at: above `ladderY + maxPos` the top, below `ladderY + minPos` the
// bottom, between the two lines neither.
LadderEnd BoardingEnd(float driverY, float ladderY, float maxPos, float minPos);

// Whether the driver tries to get on this frame: W from below the ladder's height or S from
// above it, and only with the feet on something (`canjump`).
bool WantsToBoard(bool up, bool down, float bodyY, float ladderY, bool canjump);

}  // namespace rumbler
