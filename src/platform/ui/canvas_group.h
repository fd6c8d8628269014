#pragma once
#include "platform/objects/component.h"

namespace rumbler {

// Fades and gates a whole subtree of the canvas. Alphas multiply down the hierarchy.
class CanvasGroup : public Component {
  public:
    float alpha = 1;  // 0..1
    // Controls below take no input while false (input fields, scroll views).
    bool interactable = true;
    // Pointers pass through the subtree while false, hitting what lies below it.
    bool blocksRaycasts = true;

    // The product of the alphas of the enabled groups on `object` and above it.
    static float ChainAlpha(const GameObject& object);
    // False when an enabled group on `object` or above it is not interactable.
    static bool ChainInteractable(const GameObject& object);
};

}  // namespace rumbler
