#pragma once
#include <vector>

#include "platform/math/vec.h"
#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class DragMatter;
class HousePlane;
class RectTransform;
class SelectTools;

// The collectibles tab's plane: the vehicle's hooks and the picture dragged onto them. Every
// child but the last is a hook (hook k is child k) with one picture per collectible number, at
// most one shown; the last child ("TakeMatter") is the dragged picture. Dropping within 50 units
// of a hook hangs the item there; tapping a filled hook takes it off again. The map opens once
// the key item (collectible 0) hangs.
class DragMatterPlane : public Component {
  public:
    static constexpr float kHookReach = 50;  // canvas units

    HousePlane* housePlane = nullptr;
    Ref<DragMatter> dragMatter;
    bool isInit = false;
    std::vector<Ref<RectTransform>> setMatters;  // the hooks
    int selectMatter = 0;                        // the collectible being dragged

    void Init(HousePlane& owner);
    // Palette item `selectNumber` was pressed: its picture follows the pointer.
    void SelectMatter(int selectNumber, SelectTools& tool);
    void OnDragEnd(DragMatter& drag, Vec2 pos);
    static void ShowMatter(GameObject& t, int number);
    static int GetMatterNumber(const GameObject& t);
    void SaveMatter(int index, int number);
    void UsingMatter(int number);
    void MatterReturn(GameObject& t);

    // A drag still running (the tab changed under it) ends as a drop on no hook.
    void CancelDrag();
    bool dragging() const;
    // Keyboard: hangs palette item `number` on the first empty hook (the first hook when all
    // are full) as a drop there would.
    void HangOnFreeHook(int number, SelectTools& tool);
    // Keyboard: takes the item off the last filled hook.
    void TakeOffLast();

  private:
    void EnsureInit();
    void Hang(size_t hook);
};

}  // namespace rumbler
