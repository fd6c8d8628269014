#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/anim/keyframe_track.h"
#include "platform/objects/ref.h"

namespace rumbler {

class GameObject;

// Writes sampled tracks onto the objects under an animated root. Targets are found by path once
// and remembered; a missing one is skipped (and logged once per root and path).
class PoseWriter {
  public:
    void Apply(GameObject& root, const std::vector<KeyframeTrack>& tracks, float time);

  private:
    std::unordered_map<std::string, Ref<GameObject>> targets_;
    GameObject* Target(GameObject& root, const std::string& path);
};

}  // namespace rumbler
