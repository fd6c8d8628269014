#pragma once

namespace rumbler {

class SettingsPlane;

// The overlay with the keyboard or a game controller alone: Up and Down (W and S, the d-pad)
// choose a row, Left and Right (A and D) change its setting, Enter or Space (A) presses it,
// Escape (B) closes the overlay. Called once a frame while open.
void HandleSettingsKeys(SettingsPlane& plane);

}  // namespace rumbler
