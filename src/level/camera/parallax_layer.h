#pragma once
#include "platform/math/vec.h"
#include "platform/objects/component.h"

namespace rumbler {

// A background layer that follows the main camera by a share of its travel, so far layers
// drift slowly and near ones nearly keep pace with the ground: depth for a side-scrolling level.
class ParallaxLayer : public Component {
  public:
    // 0 stays with the world, 1 stays with the camera.
    float follow = 0.5f;
    // Also follow the camera's height by this share.
    float followY = 0.f;

    void Start() override;
    void LateUpdate() override;

  private:
    Vec3 start_;
    Vec3 cameraStart_;
    bool started_ = false;
};

}  // namespace rumbler
