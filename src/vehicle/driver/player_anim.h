#pragma once
#include <map>
#include <string_view>

namespace rumbler {

// What the driver asks to look like; several may be requested at once.
enum class PlayerAnimMode { Wait = 0, Walk = 1, Climb = 2 };

// The animation shown.
enum class PlayerSetAnim { Wait = 0, Walk = 1, WaitTake = 2, WalkTake = 3, Climb = 4 };

using PlayerAnimRequests = std::map<PlayerAnimMode, bool>;

// How an animation is played: on the climb armature or the walk armature, by name, at a pace.
struct PlayerAnimClip {
    bool climb;             // on the climb armature ("ClimbAnim"), else the walk one ("MoveAnim")
    std::string_view name;  // the armature's animation
    float timeScale;        // pace, 1 = as authored
};

// Climb wins over Walk, Walk over Wait; carrying picks the "goods" variants.
PlayerSetAnim ChoosePlayerAnim(const PlayerAnimRequests& requests, bool carrying);
const PlayerAnimClip& PlayerAnimClipOf(PlayerSetAnim anim);

// The walk armature's scale while it shows (the rig is authored larger than the driver).
constexpr float kWalkArmatureScale = 0.36f;

}  // namespace rumbler
