#pragma once
#include "platform/anim/animator_state.h"
#include "platform/anim/armature_animation.h"
#include "platform/anim/keyframe_track.h"
#include "platform/objects/field_codec.h"

// Data layout of animations, as scene files write them:
//   track:      {"path": "Body/Hand", "property": "position", "keys": [[0, 0, 0], [0.5, 1, 2]]}
//               keys are [time, values…]: position x y [z], rotation degrees, scale s | x y [z],
//               color r g b [a], active 0 | 1
//   state:      {"name": "Open", "length": 0.5, "loop": false, "next": "", "speed": 1, "tracks": […]}
//   transition: {"from": "Idle" | "*", "trigger": "open", "to": "Open"}
//   animation:  {"name": "1_Standby", "duration": 1, "playTimes": 0, "tracks": […]}
// Unknown keys are errors, so a misspelt one is reported rather than ignored.
namespace rumbler {

template <>
struct FieldCodec<KeyframeTrack> {
    static constexpr const char* kTypeName = "KeyframeTrack";
    static void Read(KeyframeTrack& m, const nlohmann::json& v, FieldContext& ctx, const std::string& f);
    static nlohmann::json Write(const KeyframeTrack& m);
};

template <>
struct FieldCodec<AnimatorState> {
    static constexpr const char* kTypeName = "AnimatorState";
    static void Read(AnimatorState& m, const nlohmann::json& v, FieldContext& ctx, const std::string& f);
    static nlohmann::json Write(const AnimatorState& m);
};

template <>
struct FieldCodec<AnimatorTransition> {
    static constexpr const char* kTypeName = "AnimatorTransition";
    static void Read(AnimatorTransition& m, const nlohmann::json& v, FieldContext& ctx, const std::string& f);
    static nlohmann::json Write(const AnimatorTransition& m);
};

template <>
struct FieldCodec<ArmatureAnimation> {
    static constexpr const char* kTypeName = "ArmatureAnimation";
    static void Read(ArmatureAnimation& m, const nlohmann::json& v, FieldContext& ctx, const std::string& f);
    static nlohmann::json Write(const ArmatureAnimation& m);
};

}  // namespace rumbler
