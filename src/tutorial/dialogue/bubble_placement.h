#pragma once

namespace rumbler {

class GameObject;

// Moves the dialogue bubble's speaker picture and bubble (children "头像" and "talkTip" of `tip`)
// to the bottom edge of the screen at a smaller size, clear of the win panel's banner and play
// button, which fill the middle of the screen.
void PlaceBubbleAtTheBottom(GameObject& tip);

}  // namespace rumbler
