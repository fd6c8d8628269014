#pragma once
#include <deque>
#include <functional>
#include <vector>

#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class GameObject;
class GetTrigger;
class TeachGameCanvasController;
struct TeachStep;

// The tutorial drive's script: a queue of steps run front to back. Each step shows its marker
// and hint, sets what the controls allow and arms one thing that ends it (a zone the driver
// reaches, or an event); the key P ends the step at once. Ending a step drops every event this
// component listens to, so an event of a finished step never ends a later one.
class TeachGameController : public Component {
  public:
    // Where the last steps place the camera and the driver, by the end station (world units).
    static constexpr float kCameraEnd[3] = {150, 8.3f, -500};
    static constexpr float kDriverEnd[3] = {147, 4.5f, -50};

    Ref<TeachGameCanvasController> teachGameCanvasController;  // scene field
    std::deque<std::function<void()>> teachStep;
    Ref<GameObject> show;                      // "show": the hint markers
    std::vector<Ref<GetTrigger>> getTriggers;  // the children of "getTriggers", in order

    void Start() override;
    void Update() override;

    void NextTeachStep();
    void ShowChild(int n);
    void SetTriggerListen(int n);
    // Steps run so far, and the frame each of them started on.
    int stepsRun() const { return static_cast<int>(stepFrames_.size()); }
    const std::vector<long long>& stepFrames() const { return stepFrames_; }

  private:
    std::vector<bool> armed_;
    std::vector<long long> stepFrames_;

    void RunStep(const TeachStep& step);
    void EndIfTankDry();
    void PutPackageInHand();
};

}  // namespace rumbler
