#pragma once
#include <string>

namespace rumbler {

// The device kinds that have an installation showcase; the text names are parts of preference
// keys and dialogue names.
// 0 pressure release, 1 repair, 2 traction, 3 fire extinguishing, 4 automatic collection, 5 sail.
enum class ShowDeviceAnimEnum { Pressure = 0, Repair = 1, Traction = 2, Extinguisher = 3, Gather = 4, Sail = 5 };

inline std::string TextName(ShowDeviceAnimEnum kind) {
    static const char* const kNames[] = {"压力装置", "修理装置", "牵引装置", "灭火装置", "自动收集装置", "风帆装置"};
    int i = static_cast<int>(kind);
    return i >= 0 && i < 6 ? kNames[i] : "";
}

}  // namespace rumbler
