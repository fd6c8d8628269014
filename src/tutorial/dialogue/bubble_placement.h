#pragma once

namespace rumbler {

class GameObject;

// Moves the dialogue bubble's speaker picture and bubble (children "头像" and "talkTip" of `tip`)
// to the bottom edge of the screen at a smaller size, between a driving level's controls: clear of
// the vehicle, which fills the upper middle of the screen, and of the win panel's banner and play
// button. Placing it twice changes nothing.
void PlaceBubbleAtTheBottom(GameObject& tip);

}  // namespace rumbler
