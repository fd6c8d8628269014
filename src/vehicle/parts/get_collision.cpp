#include "vehicle/parts/get_collision.h"

#include "platform/objects/component_registry.h"

namespace rumbler {

// The first frame resets the callbacks: an owner assigns them after that, not before.
void GetCollision::Start() {
    enter = [](const Collision&) {};
    stay = [](const Collision&) {};
    exit = [](const Collision&) {};
}

void GetCollision::OnCollisionEnter(const Collision& collision) {
    enter(collision);
}
void GetCollision::OnCollisionStay(const Collision& collision) {
    stay(collision);
}
void GetCollision::OnCollisionExit(const Collision& collision) {
    exit(collision);
}

void RegisterGetCollision() {
    RegisterComponent<GetCollision>("GetCollision");
}

}  // namespace rumbler
