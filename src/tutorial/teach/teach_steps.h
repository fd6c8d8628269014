#pragma once
#include <vector>

#include "tutorial/teach/move_mode.h"
#include "tutorial/teach/teach_game_canvas_controller.h"

namespace rumbler {

// What a tutorial step does before its hint, besides the hint.
enum class TeachStepAction {
    None,
    OpenFuelHelp,   // opens the fuel device help
    PackageInHand,  // shows the shell, places the camera and the driver by the station, package in
                    // hand
};

// One step of the tutorial drive: its hint, what the controls allow, and what ends it.
struct TeachStep {
    static constexpr int kNoMarker = -1;    // hides every marker
    static constexpr int kKeepMarker = -2;  // leaves the previous marker shown

    int marker;
    ShowTeachTexture picture;
    MoveMode mode;
    bool jumpLocked;
    bool grabLocked;
    TeachStepAction action;
    int zone;           // the zone the driver must reach, or -1…
    const char* event;  // …the event that ends the step ("" with a zone; null for the last step)
};

// The sixteen steps, first to last.
const std::vector<TeachStep>& TeachSteps();

}  // namespace rumbler
