#pragma once
#include "platform/math/vec.h"
#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "shared/items/i_player_take.h"

namespace rumbler {

class GameObject;
class ItemCarrier;
class SetLinePos;
class Shackle;

// The traction hook the driver can carry away from the vehicle and hang on a shackle. At home it
// sits on its traction device; a line is drawn from the device to it while it is in hand.
class TractionTools : public IPlayerTake {
  public:
    bool isInHand = false;
    bool isInShackle = false;
    Ref<Shackle> shackle;        // the shackle whose area the hook is in
    Ref<GameObject> mainParent;  // home: the parent at start
    Vec3 mainPos;                // home: local position at start
    float mainRot = 0;           // home: local rotation at start, degrees
    Ref<SetLinePos> line;        // on the home parent's child "连接线"

    void TakeIn(ItemCarrier& player) override;
    // The driver lets go; the driver itself is not needed (see Drop).
    void TakeOut(ItemCarrier& player) override;
    // Lets go of the hook: onto the shackle in reach, or home. Also how the traction device
    // drops it from the driver's hand.
    void Drop();
    void SetShackle(Shackle* reached);
    // Forgets `left` only if it is the remembered shackle.
    void RemoveShackle(Shackle* left);
    void RemoveShackle();

    void Start() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

  private:
    void ShowLine(bool shown);
};

}  // namespace rumbler
