#pragma once

namespace rumbler {

class GameCanvasController;

// The HUD's panels with the keyboard or a game controller alone. Escape (the controller's Start)
// opens the pause menu and closes it again; Enter or Space (the controller's A) presses the main
// button of the panel that shows: keep playing on the pause menu, try again here on the revive
// offer, play again on the final loss, the pulsing play button on the win panel. Called once a
// frame by the HUD.
void HandlePanelKeys(GameCanvasController& hud);

}  // namespace rumbler
