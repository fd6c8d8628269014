#pragma once
#include <string>
#include <vector>

#include "platform/anim/keyframe_track.h"

namespace rumbler {

// One named animation of an Armature.
struct ArmatureAnimation {
    std::string name;
    float duration = 1;  // seconds per play at time scale 1
    int playTimes = 0;   // plays when started without a count; 0 = forever
    std::vector<KeyframeTrack> tracks;
};

}  // namespace rumbler
