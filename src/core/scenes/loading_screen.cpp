// The loading screen the scene-change manager shows when no scene authored one: a sky-blue
// sheet with a row of progress cells, and an invisible blocker that swallows input.
#include "core/scenes/scene_change_manager.h"
#include "platform/objects/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace rumbler {

namespace {
constexpr int kCanvasOrder = 1000;  // above every scene's canvas
constexpr int kCells = 17;          // cell k stands for 6 % × k of the load
constexpr float kCellSize = 56;     // canvas units
constexpr float kCellGap = 12;

RectTransform& Stretch(GameObject& o) {
    auto& rt = o.AddComponent<RectTransform>();
    rt.SetAnchors({0, 0}, {1, 1});
    rt.sizeDelta = {0, 0};
    return rt;
}

GameObject& Child(GameObject& parent, const char* name) {
    return GameObject::Create(name, &parent);
}
}  // namespace

// The object names must match the paths that Awake looks up right after this call. Canvas
// components already on the root are kept as they are, sorting order included.
void SceneChangeManager::BuildDefaultLoadingScreen(GameObject& root) {
    if (!root.GetComponent<Canvas>()) root.AddComponent<Canvas>().sortingOrder = kCanvasOrder;
    if (!root.GetComponent<CanvasScaler>()) root.AddComponent<CanvasScaler>();
    if (!root.GetComponent<GraphicRaycaster>()) root.AddComponent<GraphicRaycaster>();

    GameObject& loading = Child(root, "Loading");
    Stretch(loading);
    // This group's alpha fades the sheet and the cells together. It lets input through, as
    // blocking is the separate blocker's job.
    loading.AddComponent<CanvasGroup>().blocksRaycasts = false;
    auto& sheet = loading.AddComponent<Image>();
    sheet.color = {0.53f, 0.81f, 0.95f, 1};
    sheet.raycastTarget = false;

    GameObject& progress = Child(loading, "Progress");
    auto& bar = progress.AddComponent<RectTransform>();
    bar.anchoredPosition = {0, -300};
    // Each cell takes its size plus one gap: 17 × (56 + 12) = 1156 units.
    bar.sizeDelta = {kCells * (kCellSize + kCellGap), kCellSize};
    GameObject& show = Child(progress, "Show");
    Stretch(show);
    // The cells must be direct children of "Show" in this order, because ShowProgress takes a
    // child's position as its k.
    for (int k = 0; k < kCells; ++k) {
        GameObject& cell = Child(show, "cell");
        auto& rt = cell.AddComponent<RectTransform>();
        rt.SetAnchors({0, 0.5f}, {0, 0.5f});
        // Half a gap is left at each end: centres run from 34 to 34 + 16 × 68 = 1122, and the last
        // cell ends at 1150 of 1156.
        rt.anchoredPosition = {kCellGap / 2 + kCellSize / 2 + k * (kCellSize + kCellGap), 0};
        rt.sizeDelta = {kCellSize, kCellSize};
        auto& img = cell.AddComponent<Image>();
        img.sprite = "hud/gauge_cell";
        img.color = {1.0f, 0.78f, 0.2f, 1};
        img.raycastTarget = false;
    }

    // A sibling of "Loading", not a child, so the group that lets raycasts through does not cover
    // it.
    GameObject& blocker = Child(root, "stopSelectAll");
    Stretch(blocker);
    blocker.AddComponent<Image>().color = Color::Clear();
}

}  // namespace rumbler
