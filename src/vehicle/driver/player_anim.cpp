/*
 * Reduces the driver's animation requests to a single state, then looks up that state's armature,
 * clip name and pace in a fixed table.
 */
#include "vehicle/driver/player_anim.h"

#include <array>

namespace rumbler {
namespace {

// A mode missing from the map counts as not requested.
bool Requested(const PlayerAnimRequests& requests, PlayerAnimMode mode) {
    auto it = requests.find(mode);
    return it != requests.end() && it->second;
}

// Indexed by PlayerSetAnim. Running plays at 3× so the short authored cycles match the pace.
constexpr std::array<PlayerAnimClip, 5> kClips{{
    {false, "1_Standby", 1},
    {false, "2_run", 3},
    {false, "1_Standby_goods", 1},
    {false, "2_run_goods", 3},
    {true, "newAnimation", 3},
}};

}  // namespace

PlayerSetAnim ChoosePlayerAnim(const PlayerAnimRequests& requests, bool carrying) {
    if (Requested(requests, PlayerAnimMode::Climb)) return PlayerSetAnim::Climb;
    if (Requested(requests, PlayerAnimMode::Walk)) return carrying ? PlayerSetAnim::WalkTake : PlayerSetAnim::Walk;
    // The Wait request is never read: standing is what remains, even for an empty map.
    return carrying ? PlayerSetAnim::WaitTake : PlayerSetAnim::Wait;
}

const PlayerAnimClip& PlayerAnimClipOf(PlayerSetAnim anim) {
    // The index is unchecked, so a new PlayerSetAnim value needs its row in kClips at the same
    // position.
    return kClips[static_cast<size_t>(anim)];
}

}  // namespace rumbler
