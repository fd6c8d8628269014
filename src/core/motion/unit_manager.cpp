/*
 * Runs timed jobs on the engine's game clock: delayed actions, linear moves, shakes, curve moves
 * and staggered lists. Moves and shakes go through StartMotion, which keeps one tween per object
 * in motions_ beside a completion action that SetAction stores and FinishMotion takes out. Curve
 * moves call Drive directly, so they are neither counted nor replaced. A step function reads the
 * clock itself and returns true to finish; the looping tween beneath it only supplies the call per
 * frame.
 */
#include "core/motion/unit_manager.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/services/persistent_service.h"
#include "platform/app/engine.h"
#include "platform/objects/component_registry.h"
#include "platform/tween/tween_builders.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace rumbler {

namespace {
constexpr double kMinimumDuration = 0.1;  // seconds: shorter motions are stretched to this
constexpr double kShakeStep = 0.05;       // seconds of game time between shake offsets
constexpr double kCurveStep = 0.01;       // seconds of game time between curve points
// How far t advances per curve point. As a float it is a hair under 0.01, so a hundred additions
// reach only about 0.99999998 and the curve gets a 101st point, practically on its end.
constexpr float kDefaultCurveStep = 0.01f;
std::function<void()> Nothing() {
    return [] {};
}
}  // namespace

UnitManager& UnitManager::Main() {
    return PersistentService<UnitManager>("UnitManager");
}

RoutineHandle UnitManager::Wait(double seconds, std::function<void()> action) {
    // Tied to the manager's own object, not the caller's, so the action may run after its target
    // is gone and must check for that itself, as the list jobs below do.
    return Engine::Current().routines.Wait(seconds, std::move(action), &gameObject());
}

RoutineHandle UnitManager::Wait(std::function<void()> action) {
    return Engine::Current().routines.EndOfFrame(std::move(action), &gameObject());
}

double UnitManager::Now() const {
    return Engine::Current().time.time;
}

// Due as a delayed action is: frame times summed in doubles may fall a hair short.
bool UnitManager::Due(double time) const {
    return time <= Now() + 1e-9;
}

int UnitManager::MotionCount() const {
    int count = 0;
    for (const auto& [key, motion] : motions_) count += !key.expired() && motion.tween.IsActive();
    return count;
}

void UnitManager::SetAction(const GameObject& object, std::function<void()> action) {
    // Replaces a pending action without running it. The entry survives a takeover: Domove with an
    // action, then a plain Domove on the same object, runs that action at the end of the second
    // move.
    motions_[KeyOf(object)].action = std::move(action);
}

bool UnitManager::IsMoving(const GameObject& object) const {
    auto it = motions_.find(KeyOf(object));
    return it != motions_.end() && it->second.tween.IsActive();
}

Tween UnitManager::Drive(GameObject& object, std::function<bool()> step, std::function<void()> ended) {
    Tween tween = tween::FloatTo(
                      &object, [] { return 0.0f; }, [](float) {}, 1, 1)
                      .SetLoops(-1);
    tween.OnUpdate([tween, step = std::move(step), ended = std::move(ended)]() mutable {
        if (!step()) return;
        Tween self = tween;  // the kill releases this callback and what it holds
        // Moved to a local before the kill, which destroys this closure and its captures; nothing
        // captured may be used after it.
        std::function<void()> then = std::move(ended);
        self.Kill();
        if (then) then();
    });
    return tween;
}

void UnitManager::StartMotion(GameObject& object, std::function<bool()> step, bool runAction) {
    std::erase_if(motions_, [](const auto& entry) { return entry.first.expired(); });
    Motion& motion = motions_[KeyOf(object)];
    motion.tween.Kill();
    // The end callback must know its own tween, which exists only once Drive returns, so it shares
    // a box that the next statement fills.
    auto self = std::make_shared<Tween>();
    motion.tween = *self = Drive(object, std::move(step),
                                 [this, key = KeyOf(object), self, runAction] { FinishMotion(key, *self, runAction); });
}

void UnitManager::FinishMotion(const ObjectKey& key, const Tween& tween, bool runAction) {
    auto it = motions_.find(key);
    // A tween that is no longer the object's current one must not finish the newer motion or take
    // its action.
    if (it == motions_.end() || it->second.tween.node() != tween.node()) return;
    // Taken out, and the entry erased, before the call: the action may start another motion on
    // this object, and erasing afterwards would remove that new entry.
    std::function<void()> action = runAction ? std::move(it->second.action) : nullptr;
    if (runAction)
        motions_.erase(it);
    else
        it->second.tween = Tween();
    if (action) action();
}

// --- linear moves ---

void UnitManager::StartMove(RectTransform& rect, Vec2 movepos, double duration) {
    Ref<RectTransform> target(&rect);
    const Vec2 from = rect.anchoredPosition;
    const double start = Now();
    duration = std::max(duration, kMinimumDuration);
    StartMotion(rect.gameObject(), [=, this] {
        RectTransform* r = target.get();
        // When the rect is gone but its object lives, the motion counts as finished and the action
        // still runs.
        if (!r) return true;
        const double ratio = (Now() - start) / duration;
        // From x 0 to 100 in 2 s: at 0.5 s the ratio is 0.25 and x is 25; a late frame at 2.1 s
        // gives 1.05, clamped so that the element stops at 100.
        r->anchoredPosition = from + (movepos - from) * static_cast<float>(std::clamp(ratio, 0.0, 1.0));
        return ratio >= 1;
    });
}

void UnitManager::Domove(RectTransform& rect, Vec2 movepos, double time) {
    StartMove(rect, movepos, time);
}

void UnitManager::Domove(RectTransform& rect, Vec2 movepos, double time, std::function<void()> action) {
    SetAction(rect.gameObject(), std::move(action));
    StartMove(rect, movepos, time);
}

void UnitManager::DoMoveForSpeed(RectTransform& rect, Vec2 movepos, float speed) {
    // 300 units at speed 100 take 3 s; 5 units would take 0.05 s and are stretched to 0.1, so very
    // short moves run slower than asked. The speed must be above zero.
    StartMove(rect, movepos, (movepos - rect.anchoredPosition).Length() / speed);
}

void UnitManager::DoMoveForSpeed(RectTransform& rect, Vec2 movepos, float speed, std::function<void()> action) {
    SetAction(rect.gameObject(), std::move(action));
    DoMoveForSpeed(rect, movepos, speed);
}

// --- shake ---

// Every kShakeStep the element jumps to a random offset (two draws from the engine's random
// source); the first step after `time` has passed puts it back on its origin.
void UnitManager::DoShakePos(RectTransform& rect, float power, double time) {
    // Taking over a running shake would read a displaced position as the origin and leave the
    // element there at the end.
    if (IsMoving(rect.gameObject())) return;  // a running motion keeps the element
    Ref<RectTransform> target(&rect);
    const Vec2 origin = rect.anchoredPosition;
    const double start = Now();
    const double duration = std::max(time, kMinimumDuration);
    auto due = std::make_shared<double>(start + kShakeStep);
    StartMotion(rect.gameObject(), [=, this] {
        RectTransform* r = target.get();
        if (!r) return true;
        if (!Due(*due)) return false;
        Random& random = Engine::Current().random;
        r->anchoredPosition = origin + Vec2{random.Float(-power, power), random.Float(-power, power)};
        // With a time of 0.12 and frames of 0.05 s, offsets show at 0.05 and 0.10; the step at
        // 0.15 still draws its two numbers, then restores the origin.
        if (Now() - start > duration) {
            r->anchoredPosition = origin;
            return true;
        }
        *due = Now() + kShakeStep;
        return false;
    });
}

void UnitManager::DoShakePos(RectTransform& rect, float power, double time, std::function<void()> action) {
    // Stored even when the shake is refused: the action then runs at the end of the motion already
    // under way.
    SetAction(rect.gameObject(), std::move(action));
    DoShakePos(rect, power, time);
}

// --- curve moves ---

Vec2 UnitManager::Bezier(Vec2 start, Vec2 refer, Vec2 end, float t) {
    float u = 1 - t;
    // At t = 0.5 the weights are 0.25, 0.5 and 0.25: start (0, 0), refer (50, 100) and end (100,
    // 0) give (50, 50).
    return start * (u * u) + refer * (2 * t * u) + end * (t * t);
}

// One point every kCurveStep (at most one a frame): the curve at t = 0, addTime, 2 × addTime, …
// while t is below 1; the action runs with the last point. Curve moves are not owned: several
// may run on one object.
void UnitManager::CurveMove(GameObject& target, std::function<void(Vec2)> place, Vec2 start, Vec2 end, Vec2 refer,
                            float addTime, std::function<void()> action) {
    auto t = std::make_shared<double>(0);
    auto due = std::make_shared<double>(Now() + kCurveStep);
    auto step = [=, this] {
        if (!Due(*due)) return false;
        // With addTime 0.25 the points are t = 0, 0.25, 0.5 and 0.75; the sum then reaches 1 and
        // the move ends on that last point. addTime must be positive, or t never gets there.
        place(Bezier(start, refer, end, static_cast<float>(*t)));
        *t += addTime;
        *due = Now() + kCurveStep;
        return *t >= 1;
    };
    Drive(target, step, std::move(action));
}

void UnitManager::CurveMoveRect(RectTransform& setPos, Vec2 startPos, Vec2 endPos, Vec2 refer, float addTime,
                                std::function<void()> action) {
    Ref<RectTransform> rect(&setPos);
    auto place = [rect](Vec2 p) {
        if (RectTransform* r = rect.get()) r->anchoredPosition = p;
    };
    CurveMove(setPos.gameObject(), place, startPos, endPos, refer, addTime, std::move(action));
}
void UnitManager::CurveMoveRect(RectTransform& r, Vec2 s, Vec2 e, Vec2 refer, float addTime) {
    CurveMoveRect(r, s, e, refer, addTime, Nothing());
}
void UnitManager::CurveMoveRect(RectTransform& r, Vec2 s, Vec2 e, Vec2 refer, std::function<void()> action) {
    CurveMoveRect(r, s, e, refer, kDefaultCurveStep, std::move(action));
}

void UnitManager::CurveMoveTransform(Transform& setPos, bool world, Vec2 startPos, Vec2 endPos, Vec2 refer,
                                     float addTime, std::function<void()> action) {
    Ref<GameObject> target(&setPos.gameObject());
    auto place = [target, world](Vec2 p) {
        GameObject* o = target.get();
        if (!o) return;
        // Either way z becomes 0, whatever depth the object had.
        if (world)
            o->transform().SetPosition({p.x, p.y, 0});
        else
            o->transform().SetLocalPosition({p.x, p.y, 0});
    };
    CurveMove(setPos.gameObject(), place, startPos, endPos, refer, addTime, std::move(action));
}

void UnitManager::CurveMoveByWorld(Transform& t, Vec2 s, Vec2 e, Vec2 refer, float addTime,
                                   std::function<void()> action) {
    CurveMoveTransform(t, true, s, e, refer, addTime, std::move(action));
}
void UnitManager::CurveMoveByWorld(Transform& t, Vec2 s, Vec2 e, Vec2 refer, float addTime) {
    CurveMoveTransform(t, true, s, e, refer, addTime, Nothing());
}
void UnitManager::CurveMoveByWorld(Transform& t, Vec2 s, Vec2 e, Vec2 refer, std::function<void()> action) {
    CurveMoveTransform(t, true, s, e, refer, kDefaultCurveStep, std::move(action));
}
void UnitManager::CurveMoveByLocal(Transform& t, Vec2 s, Vec2 e, Vec2 refer, float addTime,
                                   std::function<void()> action) {
    CurveMoveTransform(t, false, s, e, refer, addTime, std::move(action));
}
void UnitManager::CurveMoveByLocal(Transform& t, Vec2 s, Vec2 e, Vec2 refer, float addTime) {
    CurveMoveTransform(t, false, s, e, refer, addTime, Nothing());
}
void UnitManager::CurveMoveByLocal(Transform& t, Vec2 s, Vec2 e, Vec2 refer, std::function<void()> action) {
    CurveMoveTransform(t, false, s, e, refer, kDefaultCurveStep, std::move(action));
}

// --- lists ---

void UnitManager::SetActiveList(double time, std::vector<GameObject*> list) {
    for (size_t i = 0; i < list.size(); ++i) {
        Ref<GameObject> target(list[i]);
        // Three objects at 0.2 s appear at 0, 0.2 and 0.4 s; one destroyed meanwhile is skipped
        // without shifting the others.
        auto activate = [target] {
            if (GameObject* o = target.get()) o->SetActive(true);
        };
        if (i == 0)
            activate();
        else
            Wait(time * static_cast<double>(i), activate);
    }
}

void UnitManager::SpriteAnim(Image& image, double time, std::vector<std::string> sprites) {
    Ref<Image> target(&image);
    // These waits are not owned by the image: a second animation on it does not cancel the first,
    // and both keep setting the sprite until their lists run out.
    for (size_t i = 0; i < sprites.size(); ++i)
        Wait(time * static_cast<double>(i), [target, name = sprites[i]] {
            if (Image* img = target.get()) img->sprite = name;
        });
}

void RegisterUnitManager() {
    RegisterComponent<UnitManager>("UnitManager");
}

}  // namespace rumbler
