#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/vec.h"
#include "platform/objects/component.h"
#include "platform/objects/game_object.h"
#include "platform/time/routines.h"
#include "platform/tween/tween.h"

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
// Moves, shakes, curve moves and camera zooms are engine tweens bound to their object: when the
// object is destroyed they stop without touching it or running their action. A move, shake or
// zoom owns its object: a newer one takes it over and the older one stops quietly.
class UnitManager : public Component {
  public:
    static UnitManager& Main();

    // Moves, shakes and zooms running now, on objects that are alive.
    int MotionCount() const;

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
    void CurveMoveRect(RectTransform& setPos, Vec2 startPos, Vec2 endPos, Vec2 refer, std::function<void()> action);
    void CurveMoveByWorld(Transform& setPos, Vec2 startPos, Vec2 endPos, Vec2 refer, float addTime,
                          std::function<void()> action);
    void CurveMoveByWorld(Transform& setPos, Vec2 startPos, Vec2 endPos, Vec2 refer, float addTime);
    void CurveMoveByWorld(Transform& setPos, Vec2 startPos, Vec2 endPos, Vec2 refer, std::function<void()> action);
    void CurveMoveByLocal(Transform& setPos, Vec2 startPos, Vec2 endPos, Vec2 refer, float addTime,
                          std::function<void()> action);
    void CurveMoveByLocal(Transform& setPos, Vec2 startPos, Vec2 endPos, Vec2 refer, float addTime);
    void CurveMoveByLocal(Transform& setPos, Vec2 startPos, Vec2 endPos, Vec2 refer, std::function<void()> action);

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
    // The owned motion of an object and the action the end of its motions runs. Keyed by the
    // object's weak reference, so the entry of a destroyed object never matches a new object
    // made at the same address.
    struct Motion {
        Tween tween;
        std::function<void()> action;
    };
    using ObjectKey = std::weak_ptr<const GameObject>;
    std::map<ObjectKey, Motion, std::owner_less<ObjectKey>> motions_;

    static ObjectKey KeyOf(const GameObject& object) { return object.weak_from_this(); }
    // Replaces the object's completion action (kept until one of its motions ends).
    void SetAction(const GameObject& object, std::function<void()> action);
    bool IsMoving(const GameObject& object) const;
    double Now() const;
    bool Due(double time) const;
    // An endless tween bound to the object runs `step` once a frame until it returns true, then
    // ends and runs `ended`. Destroying the object ends it without either.
    static Tween Drive(GameObject& object, std::function<bool()> step, std::function<void()> ended);
    // Drives `step` as the object's owned motion; its end runs the object's action if `runAction`.
    void StartMotion(GameObject& object, std::function<bool()> step, bool runAction = true);
    void FinishMotion(const ObjectKey& key, const Tween& tween, bool runAction);
    void StartMove(RectTransform& rect, Vec2 movepos, double duration);
    struct CropState;
    void CropStep(std::shared_ptr<CropState> state);
    void ChainStep(Ref<Armature> anim, std::vector<std::string> names, size_t next, std::function<void()> action);
    void CurveMoveTransform(Transform& setPos, bool world, Vec2 startPos, Vec2 endPos, Vec2 refer, float addTime,
                            std::function<void()> action);
    void CurveMove(GameObject& target, std::function<void(Vec2)> place, Vec2 start, Vec2 end, Vec2 refer, float addTime,
                   std::function<void()> action);
};

}  // namespace rumbler
