#pragma once
#include <string>

#include "platform/math/vec.h"
#include "platform/objects/ref.h"
#include "shared/items/i_player_take.h"

namespace rumbler {

class GameObject;
class SetLinePos;

// The handle of a hand tool (repair or extinguisher) hanging on its line from the device. The
// driver carries it like any item; while held its sound loops and its particles show.
class GetDeviceTools : public IPlayerTake {
  public:
    static constexpr const char* kParticlesName = "粒子";
    static constexpr const char* kLineName = "连接线";

    Ref<GameObject> lizi;        // "粒子", optional
    Ref<GameObject> mainParent;  // where the handle rests on the vehicle
    Vec3 mainPos;                // rest local position
    float mainRot = 0;           // rest local rotation, degrees
    Ref<SetLinePos> line;        // the parent's "连接线", following the handle
    std::string audioName;       // loops while held (a name under "Audio/")

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void TakeIn(ItemCarrier& player) override;
    void TakeOut(ItemCarrier& player) override;

  private:
    void ShowParticles(bool on);
};

}  // namespace rumbler
