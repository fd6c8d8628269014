/*
 * Links the garage's palette with the panels that act on its choices. Init finds the children and
 * hands each panel a reference back to this plane. After that a tab change goes through
 * ChangeTips, a chosen entry through ChangeTools and a pressed collectible through HandDownTools,
 * and each passes the work to the painting, hanging or cut-away panel. Panels are held as Refs and
 * tested before use, so a missing one just drops its part of the work.
 */
#include "garage/house/house_plane.h"

#include <cstdlib>

#include "core/motion/unit_manager.h"
#include "core/state/game_manager.h"
#include "garage/house/menu_controller.h"
#include "garage/house/select_plane.h"
#include "garage/house/select_tools.h"
#include "garage/house/set_shown.h"
#include "garage/house/show_car_inside_plane.h"
#include "garage/matter/drag_matter_plane.h"
#include "garage/paint/draw_car_plane.h"
#include "platform/log/log.h"
#include "platform/math/hex_color.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "shared/ui/canvas_button.h"
#include "vehicle/parts/get_tag.h"

namespace rumbler {

namespace {
// Children found by path, declared with the registration at the end of the file.
constexpr const char* kWheelsBack = "CarWheelShowBack";
constexpr const char* kWheelsFront = "CarWheelShowFront";
constexpr const char* kShownShell = "CarShow/Shell";
constexpr const char* kHandHint = "HandAnim";
}  // namespace

namespace {
constexpr double kHandHintSeconds = 5;

}  // namespace

// The owner is stored on each call, but the lookups and wiring below run once; a second pass would
// initialise the panels again and start another hint timer.
void HousePlane::Init(MenuController& owner) {
    menuController = &owner;
    if (isInit) return;
    isInit = true;
    GameObject& self = gameObject();
    carWheelShowBack = Ref<GameObject>(self.Find(kWheelsBack));
    carWheelShowFront = Ref<GameObject>(self.Find(kWheelsFront));
    carShell = Ref<GameObject>(self.Find(kShownShell));
    selectPlane = Ref<SelectPlane>(self.ComponentAt<SelectPlane>("SelectPlane"));
    drawCarPlane = Ref<DrawCarPlane>(self.ComponentAt<DrawCarPlane>("DrawCar"));
    dragMatterPlane = Ref<DragMatterPlane>(self.ComponentAt<DragMatterPlane>("DragMatter"));
    showCarInsidePlane = Ref<ShowCarInsidePlane>(self.ComponentAt<ShowCarInsidePlane>("CarInside"));
    // The panels are initialised only after all four Refs are filled, so a panel that reaches for
    // a sibling through this plane can find it.
    if (SelectPlane* palette = selectPlane.get()) palette->Init(*this);
    if (DrawCarPlane* painting = drawCarPlane.get()) painting->Init(*this);
    if (DragMatterPlane* hanging = dragMatterPlane.get()) hanging->Init(*this);
    if (ShowCarInsidePlane* inside = showCarInsidePlane.get()) inside->Init(*this);
    gotoMap = Ref<CanvasButton>(self.ComponentAt<CanvasButton>("BackMap"));
    MenuController* menu = menuController;
    if (CanvasButton* b = gotoMap.get()) b->onClick = [menu] { menu->GoToMap(); };
    handAnim = Ref<GameObject>(self.Find(kHandHint));
    // Shows the hand after five seconds unless SetMapButton(true) stops the timer first. The
    // handle is kept for that purpose.
    handTimer = UnitManager::Main().Wait(kHandHintSeconds, [hand = handAnim] { SetShown(hand, true); });
}

// Numbers outside the tab range change nothing. The paint and variant tabs both show the shells
// and front wheels, but only the paint tab opens drawing; the collectible tab swaps the shells for
// the hanging plane.
void HousePlane::ChangeTips(int number) {
    if (number < SelectPlane::kPaintTab || number > SelectPlane::kVariantTab) return;
    const bool painting = number != SelectPlane::kCollectibleTab;
    DragMatterPlane* hanging = dragMatterPlane.get();
    // Ends a drag in progress before the hanging plane can be switched off below.
    if (hanging) hanging->CancelDrag();
    if (DrawCarPlane* shells = drawCarPlane.get()) {
        shells->gameObject().SetActive(painting);
        number == SelectPlane::kPaintTab ? shells->OpenDraw() : shells->CloseDraw();
    }
    if (hanging) hanging->gameObject().SetActive(!painting);
    if (number == SelectPlane::kCollectibleTab) ChangeMatterShow();
    SetShown(carWheelShowFront, painting);
    if (ShowCarInsidePlane* inside = showCarInsidePlane.get()) inside->ShowGather(painting);
}

// Handles two kinds of choice by tab. A variant switches the pictures: number 2 shows the third
// child of the shell and of both wheel sets and hides their other children. A paint entry carries
// its colour in its "Color" tag, as hex digits without the "#".
void HousePlane::ChangeTools(int team, int number, SelectTools& tool) {
    if (team == SelectPlane::kVariantTab) {
        if (SelectPlane* palette = selectPlane.get()) palette->openCar = number;
        if (DrawCarPlane* shells = drawCarPlane.get()) shells->ChangeShowCar(number);
        for (const Ref<GameObject>& set : {carShell, carWheelShowBack, carWheelShowFront})
            if (GameObject* o = set.get()) OpenChild(*o, number);
        GameManager& game = GameManager::Main();
        // A number outside the colour list leaves the current vehicle colour as it is.
        if (number >= 0 && static_cast<size_t>(number) < game.carColors.size())
            game.setCarColor = game.carColors[static_cast<size_t>(number)];
        return;
    }
    if (team != SelectPlane::kPaintTab) return;
    std::string value;
    if (GetTag* tags = tool.gameObject().GetComponent<GetTag>())
        if (auto it = tags->getTag().find("Color"); it != tags->getTag().end()) value = it->second;
    Color colour;
    if (!ParseHtmlColor("#" + value, colour)) Log::Error("颜色解析失败,解析失败的颜色为" + value);
    brushColor = colour;
    if (DrawCarPlane* shells = drawCarPlane.get()) shells->ChangeColor(colour);
}

void HousePlane::Revocation() {
    if (DrawCarPlane* shells = drawCarPlane.get()) shells->Revocation();
}

void HousePlane::ClearAll() {
    if (DrawCarPlane* shells = drawCarPlane.get()) shells->ClearAll();
}

void HousePlane::SaveGraffiti() {
    if (DrawCarPlane* shells = drawCarPlane.get()) shells->SaveGraffiti();
}

// Remembers the pressed entry so that MatterBack can show it again later. Other tabs are ignored
// here, since their choices go through ChangeTools.
void HousePlane::HandDownTools(int team, int number, SelectTools& tool) {
    if (team != SelectPlane::kCollectibleTab) return;
    if (DragMatterPlane* hanging = dragMatterPlane.get()) hanging->SelectMatter(number, tool);
    selectMatter = Ref<SelectTools>(&tool);
    tool.CloseSelect();
}

// Does nothing when no collectible was pressed yet or its entry is gone.
void HousePlane::MatterBack() {
    if (SelectTools* tool = selectMatter.get()) tool->gameObject().SetActive(true);
}

void HousePlane::ChangeMatterShow() {
    if (SelectPlane* palette = selectPlane.get()) palette->SetMatterUsing();
}

// Showing the button also stops the pending timer; otherwise the hand could still appear after
// being hidden here. Hiding the button brings the hand up at once, without the wait.
void HousePlane::SetMapButton(bool active) {
    if (CanvasButton* b = gotoMap.get()) b->gameObject().SetActive(active);
    if (active) {
        handTimer.Stop();
        SetShown(handAnim, false);
    } else {
        SetShown(handAnim, true);
    }
}

// Child indices count from 0. With four children and child 2 the states become off, off, on, off;
// an index that matches none, such as -1, hides them all.
void HousePlane::OpenChild(GameObject& t, int child) {
    int k = 0;
    for (auto& c : t.transform().children()) c->SetActive(k++ == child);
}

bool HousePlane::ParseHtmlColor(const std::string& text, Color& out) {
    // The palette's colours are opaque "#rrggbb".
    const std::optional<Color> parsed = text.size() == 7 ? ParseHexColor(text) : std::nullopt;
    // A text that fails gives a fully transparent black. "#ff8000" has the seven characters
    // required, while a lone "#", the result of a missing tag, is rejected by its length.
    out = parsed.value_or(Color{0, 0, 0, 0});
    return parsed.has_value();
}

void RegisterHousePlane() {
    RegisterComponent<HousePlane>(
        "HousePlane", {}, {Optional(kWheelsBack), Optional(kWheelsFront), Optional(kShownShell), Optional(kHandHint)});
}

}  // namespace rumbler
