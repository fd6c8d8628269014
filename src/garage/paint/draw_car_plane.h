#pragma once
#include <vector>

#include "platform/math/vec.h"
#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class HousePlane;
class PaintingGraffiti;
class SaveGraffiti;

// The painting tab's shells, one child per vehicle variant in variant order, each with its
// painting layer as first child. Only the chosen variant's shell is shown.
class DrawCarPlane : public Component {
  public:
    HousePlane* housePlane = nullptr;
    bool isInit = false;
    std::vector<Ref<rumbler::SaveGraffiti>> showCar;
    std::vector<Ref<PaintingGraffiti>> drawCar;
    int openCar = 0;

    void Init(HousePlane& owner);
    void ChangeShowCar(int number);
    void OpenDraw();
    void CloseDraw();
    void ChangeColor(Color color);
    void Revocation();
    void ClearAll();
    void SaveGraffiti();
    // The chosen variant's layer while it is shown, else nullptr.
    PaintingGraffiti* openLayer();

  private:
    void EnsureInit();
    void ShowLayers(bool shown);
};

}  // namespace rumbler
