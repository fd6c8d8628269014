#pragma once
#include "platform/math/vec.h"
#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "platform/time/routines.h"

namespace rumbler {

class CanvasButton;
class DragMatterPlane;
class DrawCarPlane;
class MenuController;
class SelectPlane;
class SelectTools;
class ShowCarInsidePlane;

// The garage plane: the vehicle from the side, its cut-away, the tabbed palette, the painting
// plane ("DrawCar"), the hanging plane ("DragMatter") and the way to the map, which opens once the
// key item hangs on the vehicle.
class HousePlane : public Component {
  public:
    MenuController* menuController = nullptr;
    Ref<SelectPlane> selectPlane;
    Ref<DrawCarPlane> drawCarPlane;        // "DrawCar": the painting layers
    Ref<DragMatterPlane> dragMatterPlane;  // "DragMatter": the hanging plane
    Ref<ShowCarInsidePlane> showCarInsidePlane;
    Ref<SelectTools> selectMatter;  // the collectible last pressed in the palette
    Ref<CanvasButton> gotoMap;      // "BackMap"
    Ref<GameObject> carShell;       // "CarShow/Shell": one shell picture per vehicle variant
    Ref<GameObject> carWheelShowBack;
    Ref<GameObject> carWheelShowFront;
    Ref<GameObject> handAnim;
    RoutineHandle handTimer;            // the pending hint for the hand
    Color brushColor = Color::White();  // the colour last chosen for painting
    bool isInit = false;

    void Init(MenuController& owner);
    void ChangeTips(int number);
    void ChangeTools(int team, int number, SelectTools& tool);
    void HandDownTools(int team, int number, SelectTools& tool);
    void MatterBack();
    void Revocation();
    void ClearAll();
    void SaveGraffiti();
    void ChangeMatterShow();
    void SetMapButton(bool active);
    static void OpenChild(GameObject& t, int child);

    // "#" + six hexadecimal digits as a colour; false (and channels at 0) when it does not parse.
    static bool ParseHtmlColor(const std::string& text, Color& out);
};

}  // namespace rumbler
