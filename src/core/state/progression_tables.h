#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/state/show_device_anim_enum.h"

namespace rumbler {

constexpr int kMapNodeCount = 45;  // 15 nodes on each of three maps
constexpr int kNodesPerMap = 15;

// The fixed tables that drive progression.
struct ProgressionTables {
    std::map<int, std::vector<int>> openLevelList;      // node → nodes its completion opens, in order
    std::map<int, std::string> unLockDevice;            // content level → key set to 1 on completion
    std::map<int, ShowDeviceAnimEnum> showDeviceAnims;  // content level → showcase after the first win
    std::map<int, int> fuelNumer;                       // content level → starting fuel, percent
    std::vector<int> damageLevel;                       // content levels with random damage
    std::vector<std::string> carColors;                 // the three vehicle variants, in garage order

    static ProgressionTables Standard();
};

}  // namespace rumbler
