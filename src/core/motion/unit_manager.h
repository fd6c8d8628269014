#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/vec.h"
#include "platform/objects/component.h"
#include "platform/time/routines.h"

namespace rumbler {

class RectTransform;
class Image;
class Animator;
class Armature;
class Camera;
class Texture;

// Runs small timed jobs for everyone: delayed actions, canvas element moves and shakes, curve
// moves, activation lists. It lives on a persistent object of its own, so a job scheduled just
// before a scene change still runs.
//
// Motion jobs own their target by job number: a newer motion on the same object takes it over
// and the older one stops quietly at its next step.
class UnitManager : public Component {
public:
    static UnitManager& Main();

    std::map<const GameObject*, int> doNumbers;                   // object → job that owns it
    std::map<const GameObject*, std::function<void()>> doActions;  // object → completion action
    int doNumber = 0;

    RoutineHandle Wait(double seconds, std::function<void()> action);
    RoutineHandle Wait(std::function<void()> action);  // at the end of this frame

    void Domove(RectTransform& rect, Vec2 movepos, double time);
    void Domove(RectTransform& rect, Vec2 movepos, double time, std::function<void()> action);
    void DoMoveForSpeed(RectTransform& rect, Vec2 movepos, float speed);
    void DoMoveForSpeed(RectTransform& rect, Vec2 movepos, float speed, std::function<void()> action);
    void DoShakePos(RectTransform& rect, float power, double time);
    void DoShakePos(RectTransform& rect, float power, double time, std::function<void()> action);

    // Quadratic Bézier from startPos to endPos with control point refer, one point every 0.01 s
    // of game time, t advancing by addTime; the action runs on the step where t reaches 1.
    void CurveMoveRect(RectTransform& setPos, Vec2 startPos, Vec2 endPos, Vec2 refer, float addTime,
                       std::function<void()> action);
    void CurveMoveRect(RectTransform& setPos, Vec2 startPos, Vec2 endPos, Vec2 refer, float addTime);
    void CurveMoveRect(RectTransform& setPos, Vec2 startPos, Vec2 endPos, Vec2 refer,
                       std::function<void()> action);
    void CurveMoveByWorld(Transform& setPos, Vec2 startPos, Vec2 endPos, Vec2 refer, float addTime,
                          std::function<void()> action);
    void CurveMoveByWorld(Transform& setPos, Vec2 startPos, Vec2 endPos, Vec2 refer, float addTime);
    void CurveMoveByWorld(Transform& setPos, Vec2 startPos, Vec2 endPos, Vec2 refer,
                          std::function<void()> action);
    void CurveMoveByLocal(Transform& setPos, Vec2 startPos, Vec2 endPos, Vec2 refer, float addTime,
                          std::function<void()> action);
    void CurveMoveByLocal(Transform& setPos, Vec2 startPos, Vec2 endPos, Vec2 refer, float addTime);
    void CurveMoveByLocal(Transform& setPos, Vec2 startPos, Vec2 endPos, Vec2 refer,
                          std::function<void()> action);

    // Activates the objects one after another, `time` seconds apart (the first at once).
    void SetActiveList(double time, std::vector<GameObject*> list);
    // Sets the image's sprite to each name in turn, `time` seconds apart (the first at once).
    void SpriteAnim(Image& image, double time, std::vector<std::string> sprites);

    // Changes an orthographic camera's size over `time` seconds (at least 0.1); owned like a move.
    void DoCameraSize(Camera& camera, float size, double time);
    // As SetActiveList, each object growing from scale 0 to 1 over `time` seconds when it appears.
    void SetActiveScaleList(double time, std::vector<GameObject*> list);
    // Gives the image the sprite at its own proportions, keeping the element's longer side.
    void SetMinSizeSprite(Image& show, const std::string& sprite);
    // Crops the texture to its opaque content (alpha above 0.95), scanning over several frames,
    // and hands the new texture to the action.
    void GetMinTexture(std::shared_ptr<Texture> texture, std::function<void(std::shared_ptr<Texture>)> action);

    // Seconds the named clip plays at the animator's speed; 0 (and a log line) for an unknown name.
    float GetAnimTime(const Animator& animator, const std::string& name) const;
    // Plays the names once each, one after another, then the last one forever, then the action.
    void SetDragonAnimList(Armature& anim, std::vector<std::string> names);
    void SetDragonAnimList(Armature& anim, std::vector<std::string> names, std::function<void()> action);
    // Runs the action once the armature stops playing.
    void GetAnimEnd(Armature& anim, std::function<void()> action);

    static Vec2 Bezier(Vec2 start, Vec2 refer, Vec2 end, float t);

private:
    double Now() const;
    void StartMove(RectTransform& rect, Vec2 movepos, double duration);
    void MoveStep(Ref<RectTransform> rect, int job, Vec2 from, Vec2 to, double start, double duration);
    void ShakeStep(Ref<RectTransform> rect, int job, Vec2 origin, float power, double start, double duration);
    void FinishMotion(const GameObject* key);
    bool Owns(const GameObject* key, int job) const;
    struct CropState;
    void CropStep(std::shared_ptr<CropState> state);
    void CameraStep(Ref<Camera> camera, int job, float from, float to, double start, double duration);
    void ChainStep(Ref<Armature> anim, std::vector<std::string> names, size_t next,
                   std::function<void()> action);
    void CurveMoveTransform(Transform& setPos, bool world, Vec2 startPos, Vec2 endPos, Vec2 refer, float addTime,
                            std::function<void()> action);
    void CurveStep(std::function<void(Vec2)> place, Ref<GameObject> target, Vec2 start, Vec2 end,
                   Vec2 refer, float addTime, double t, std::function<void()> action);
};

}  // namespace rumbler
