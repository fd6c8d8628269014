#pragma once
#include "platform/time/routines.h"
#include "shared/items/take_matter.h"

namespace rumbler {

// The repair package the driver carries from the vehicle into the end station. Left lying on
// the ground outside the station it warns, and 5 s later the vehicle is punished with
// lightning until the package is picked up again.
class GameEndKey : public TakeMatter {
  public:
    // Objects on this layer are the level's ground outside the vehicle.
    static constexpr int kGroundLayer = 10;
    // Seconds of game time between the warning and the punishment.
    static constexpr double kPunishDelay = 5;
    // Seconds of game time per full turn of the marker light.
    static constexpr double kLightTurnSeconds = 1;
    // The tutorial drive never punishes.
    static constexpr const char* kTutorialScene = "TeachDriveCar";

    bool closeSanction = false;  // inside the end station: no punishment can start
    bool isJudge = false;        // warned, and not picked up since
    RoutineHandle countdown;     // the warning's countdown to the punishment
    Ref<GameObject> hintAnim;    // "hintAnim", shown until the first pick-up
    Ref<GameObject> light;       // "light", the marker light around the package

    void MainStart() override;
    void TakeIn(ItemCarrier& player) override;
    void OnCollisionStay(const Collision& collision) override;

  private:
    void HandToDriver();
    void ShowLight();
    bool MayWarn(const GameObject& touched) const;
};

}  // namespace rumbler
