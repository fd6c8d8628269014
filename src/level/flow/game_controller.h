#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "level/flow/window_pause.h"
#include "level/level_events.h"
#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "platform/scene/asset_ref.h"

namespace rumbler {

class GameObject;
class SpriteRenderer;

// Starts a driving level on its first frame (layout, music, vehicle look, end-station machine,
// opening dialogue, the help of a device new in this level) and pauses and resumes it, also
// while the window is away.
//
// Its object has one child per map (forest, desert, snow mountain); each map child holds the
// level layouts, content level n at child index n mod 15 (15 for 0).
class GameController : public Component {
  public:
    static constexpr int kLevelsPerMap = 15;
    // Seconds of game time after the start before a device's help opens.
    static constexpr double kHelpDelay = 0.5;

    // Background picture per map, in map order.
    std::vector<ArtRef> backGrounds;
    Ref<SpriteRenderer> backGroundRender;
    // Parallax rows: each child of parallaxRows is a row of pictures. Per map, in map order, the
    // picture of each row, by child index; an empty name hides that row on that map, and a map or
    // row without an entry keeps the scene's pictures.
    std::vector<std::vector<ArtRef>> parallaxPictures;
    Ref<GameObject> parallaxRows;
    // Content level → event that opens the help of the device new in that level.
    std::map<int32_t, std::string> levelHelp{
        {4, level_events::kTractionTutorial}, {8, level_events::kGatherTutorial}, {10, level_events::kSailTutorial}};

    void Start() override;
    void Update() override { windowPause_.Follow(); }

    // Map child index and layout child index of a content level.
    static int MapIndexOf(int level) { return (level - 1) / kLevelsPerMap; }
    static int LayoutIndexOf(int level) {
        int index = level % kLevelsPerMap;
        return index == 0 ? kLevelsPerMap : index;
    }

  private:
    void StartMusic();
    void ActivateLayout(int mapIndex, int level);
    void DressLevel(int mapIndex);
    void DressParallax(int mapIndex);
    void SendEndStationAndGreeting();
    void OpenNewDeviceHelp(int level);
    void RegisterPause();

    WindowPause windowPause_;
};

}  // namespace rumbler
