#pragma once
#include <string>

#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class HousePlane;
class LevelBtn;
class MapPlane;

// The garage scene's controller, on the scene's root: sets up the visit (music, collectibles,
// the next machine), the map and the garage, switches between them and starts the chosen level.
class MenuController : public Component {
  public:
    static inline MenuController* Main = nullptr;  // the garage scene's, while it runs

    Ref<MapPlane> mapPlane;      // on "Map"
    Ref<HousePlane> housePlane;  // on "House"

    void Awake() override { Main = this; }
    void OnDestroy() override;
    void Start() override;
    void GoToMap();
    void GoToHouse();
    // A node was chosen: remember it (and the content level to play there) and mark it.
    void SetGame(int id, int setNumber, LevelBtn& levelBtn);
    // Loads the chosen level: the tutorial drive for content level 1 until it has been won.
    void GotoGame();
    // "Map" or "House", whichever plane shows.
    std::string ShownPlane() const;

    // The scene GotoGame loads for the chosen content level.
    static const char* GameSceneFor(int selectLevel, bool teachDone, bool tutorialAvailable);
};

}  // namespace rumbler
