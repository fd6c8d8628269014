#pragma once
#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class Animator;
class GameObject;
class GetTrigger;

// The broken end station at the far end of a level. The vehicle's arrival in its notice zone
// points the driver to the repair package; putting the package down inside the station's own
// trigger repairs it and wins the level.
class GameEndDevice : public Component {
  public:
    static constexpr int kMachineVariants = 4;
    // Seconds of game time between the win particles and the win panel.
    static constexpr double kWinPanelDelay = 2.5;

    Ref<Animator> mainAnim;      // on the station's own object, state "GameEndAnim"
    Ref<GameObject> destroy;     // "损坏": the broken look, one child per machine variant
    Ref<GameObject> intact;      // "完好": the repaired look, one child per machine variant
    Ref<GetTrigger> getTrigger;  // relay of the notice zone "通知区"
    Ref<GameObject> key;         // the repair package inside the station's trigger, if any
    bool gameEnd = false;        // the repair package is inside the station's trigger

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // Runs when an item has been put down: repairs the station if the package lies inside.
    void Win();

  private:
    void WatchNoticeZone();
    void RegisterMachineVariants();
    void ShowMachine(int variant);
};

}  // namespace rumbler
