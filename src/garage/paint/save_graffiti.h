#pragma once
#include <string>

#include "platform/math/vec.h"
#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class Image;
class PaintingGraffiti;

// One shell of the painting plane with its painting layer (child "drow"): saving cuts the
// painting to the shell's outline and writes it as the PNG `saveName`, which the driving level
// shows on the vehicle. The key S saves too.
class SaveGraffiti : public Component {
  public:
    std::string saveName;  // scene field: the painting's file name, without folder and ".png"
    Ref<PaintingGraffiti> paintingGraffiti;
    Ref<Image> mainImage;  // the shell's picture, whose outline the painting is cut to
    Vec2 scale{1, 1};      // the painting layer's scale in the shell
    bool isInit = false;

    void Update() override;
    // False when there is nothing to save or the file could not be written (logged).
    bool Save();

  private:
    void Init();
};

}  // namespace rumbler
