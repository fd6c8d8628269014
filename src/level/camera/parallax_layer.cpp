/*
 * Places a layer at its start position plus a share of the camera's travel since then, so no error
 * builds up over frames. With follow 0.5, a camera 10 units further right moves the layer 5.
 */
#include "level/camera/parallax_layer.h"

#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/render/camera.h"

namespace rumbler {

void ParallaxLayer::Start() {
    start_ = transform().position();
    if (Camera* camera = Camera::main()) {
        cameraStart_ = camera->transform().position();
        started_ = true;
    }
}

void ParallaxLayer::LateUpdate() {
    Camera* camera = Camera::main();
    if (!camera) return;
    // Start found no main camera, so both starting points are taken now.
    if (!started_) Start();
    Vec3 moved = camera->transform().position() - cameraStart_;
    transform().SetPosition({start_.x + moved.x * follow, start_.y + moved.y * followY, start_.z});
}

void RegisterParallaxLayer() {
    RegisterComponent<ParallaxLayer>(
        "ParallaxLayer", {Field("follow", &ParallaxLayer::follow), Field("followY", &ParallaxLayer::followY)});
}

}  // namespace rumbler
