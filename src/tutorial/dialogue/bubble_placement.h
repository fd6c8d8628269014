#pragma once

namespace rumbler {

class GameObject;

// Moves the dialogue bubble's speaker picture and bubble (children "头像" and "talkTip" of `tip`)
// to the bottom edge of the screen at a smaller size, between a driving level's controls: clear of
// the vehicle, which fills the upper middle of the screen, and of the win panel's banner and play
// button. Placing it twice changes nothing.
void PlaceBubbleAtTheBottom(GameObject& tip);

// Moves them to the top-left corner, below the corner buttons and left of the condition gauges, at
// a smaller size: beside the tutorial's vehicle, which stands right of the middle with its upper
// floor at the top, and above the hint cards at the bottom. Placing it twice changes nothing.
void PlaceBubbleAtTheTopLeft(GameObject& tip);

}  // namespace rumbler
