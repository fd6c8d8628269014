#pragma once
#include "platform/objects/component.h"

namespace rumbler {

// A zone of thunderstorm. While the vehicle is inside, a strike ("Lightning") becomes possible
// after `maybeLightTime` seconds and certain by `mastLightTime`; the count starts over after
// each strike, on leaving, and on "StopLightning" (sent by shelters over the vehicle).
class LightningTrigger : public Component {
  public:
    float maybeLightTime = 0;  // seconds; set in the scene
    float mastLightTime = 0;   // seconds; set in the scene
    float differ = 0;          // mastLightTime - maybeLightTime
    bool isInLight = false;
    float mainTime = 0;        // seconds in the zone since the last strike
    float lastRandomTime = 0;  // mainTime at the last draw
    float random = 0;          // the last drawn value

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

  private:
    void Draw();
    void ResetCount();
};

}  // namespace rumbler
