/*
 * Two stateless height tests for getting on a ladder.
 */
#include "vehicle/driver/ladder_boarding.h"

namespace rumbler {

LadderEnd BoardingEnd(float driverY, float ladderY, float maxPos, float minPos) {
    // With ladderY 2, maxPos 1 and minPos -1, 3.5 is Top, 0.5 is Bottom and exactly 3 is None.
    if (driverY > ladderY + maxPos) return LadderEnd::Top;
    if (driverY < ladderY + minPos) return LadderEnd::Bottom;
    return LadderEnd::None;
}

bool WantsToBoard(bool up, bool down, float bodyY, float ladderY, bool canjump) {
    if (!canjump) return false;
    return (up && bodyY < ladderY) || (down && bodyY > ladderY);
}

}  // namespace rumbler
