#pragma once
#include <string>
#include <vector>

#include "platform/anim/keyframe_track.h"

namespace rumbler {

// One state of an Animator: a named clip of `length` seconds.
struct AnimatorState {
    std::string name;
    float length = 1;   // seconds at speed 1
    bool loop = false;  // a non-looping state holds its last pose when it ends…
    std::string next;   // …or goes on to this state (empty: stays)
    float speed = 1;    // multiplies the animator's speed in this state
    std::vector<KeyframeTrack> tracks;
};

// Leaves `from` ("*" or empty: any state) for `to` when `trigger` is set, consuming it.
struct AnimatorTransition {
    std::string from;
    std::string trigger;
    std::string to;
};

// A clip's name and length as the game looks lengths up.
struct AnimationClipInfo {
    std::string name;
    float length = 0;  // seconds at speed 1
};

}  // namespace rumbler
