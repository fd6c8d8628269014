#include "core/motion/unit_manager.h"

#include <algorithm>
#include <memory>

#include "core/services/persistent_service.h"
#include "platform/app/engine.h"
#include "platform/objects/component_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace rumbler {

namespace {
constexpr double kMinimumDuration = 0.1;  // seconds: shorter motions are stretched to this
constexpr double kShakeStep = 0.05;       // seconds of game time between shake offsets
constexpr double kCurveStep = 0.01;       // seconds of game time between curve points
constexpr float kDefaultCurveStep = 0.01f;
std::function<void()> Nothing() {
    return [] {};
}
}  // namespace

UnitManager& UnitManager::Main() { return PersistentService<UnitManager>("UnitManager"); }

double UnitManager::Now() const { return Engine::Current().time.time; }

RoutineHandle UnitManager::Wait(double seconds, std::function<void()> action) {
    return Engine::Current().routines.Wait(seconds, std::move(action), &gameObject());
}

RoutineHandle UnitManager::Wait(std::function<void()> action) {
    return Engine::Current().routines.EndOfFrame(std::move(action), &gameObject());
}

bool UnitManager::Owns(const GameObject* key, int job) const {
    auto it = doNumbers.find(key);
    return it != doNumbers.end() && it->second == job;
}

void UnitManager::FinishMotion(const GameObject* key) {
    doNumbers.erase(key);
    auto it = doActions.find(key);
    if (it == doActions.end()) return;
    auto action = std::move(it->second);
    doActions.erase(it);
    if (action) action();
}

// --- linear moves ---

void UnitManager::StartMove(RectTransform& rect, Vec2 movepos, double duration) {
    const GameObject* key = &rect.gameObject();
    int job = doNumber++;
    doNumbers[key] = job;
    MoveStep(Ref<RectTransform>(&rect), job, rect.anchoredPosition, movepos, Now(),
             std::max(duration, kMinimumDuration));
}

void UnitManager::MoveStep(Ref<RectTransform> rect, int job, Vec2 from, Vec2 to, double start,
                           double duration) {
    Wait([=, this] {
        RectTransform* r = rect.get();
        if (!r) return;
        const GameObject* key = &r->gameObject();
        if (!Owns(key, job)) return;
        double ratio = (Now() - start) / duration;
        r->anchoredPosition = from + (to - from) * static_cast<float>(std::clamp(ratio, 0.0, 1.0));
        if (ratio < 1)
            MoveStep(rect, job, from, to, start, duration);
        else
            FinishMotion(key);
    });
}

void UnitManager::Domove(RectTransform& rect, Vec2 movepos, double time) { StartMove(rect, movepos, time); }

void UnitManager::Domove(RectTransform& rect, Vec2 movepos, double time, std::function<void()> action) {
    doActions[&rect.gameObject()] = std::move(action);
    StartMove(rect, movepos, time);
}

void UnitManager::DoMoveForSpeed(RectTransform& rect, Vec2 movepos, float speed) {
    StartMove(rect, movepos, (movepos - rect.anchoredPosition).Length() / speed);
}

void UnitManager::DoMoveForSpeed(RectTransform& rect, Vec2 movepos, float speed, std::function<void()> action) {
    doActions[&rect.gameObject()] = std::move(action);
    DoMoveForSpeed(rect, movepos, speed);
}

// --- shake ---

void UnitManager::DoShakePos(RectTransform& rect, float power, double time) {
    const GameObject* key = &rect.gameObject();
    if (doNumbers.count(key)) return;  // a running motion keeps the element
    int job = doNumber++;
    doNumbers[key] = job;
    ShakeStep(Ref<RectTransform>(&rect), job, rect.anchoredPosition, power, Now(),
              std::max(time, kMinimumDuration));
}

void UnitManager::DoShakePos(RectTransform& rect, float power, double time, std::function<void()> action) {
    doActions[&rect.gameObject()] = std::move(action);
    DoShakePos(rect, power, time);
}

void UnitManager::ShakeStep(Ref<RectTransform> rect, int job, Vec2 origin, float power, double start,
                            double duration) {
    Wait(kShakeStep, [=, this] {
        RectTransform* r = rect.get();
        if (!r) return;
        const GameObject* key = &r->gameObject();
        if (!Owns(key, job)) return;
        Random& random = Engine::Current().random;
        r->anchoredPosition = origin + Vec2{random.Float(-power, power), random.Float(-power, power)};
        if (Now() - start > duration) {
            r->anchoredPosition = origin;
            FinishMotion(key);
        } else {
            ShakeStep(rect, job, origin, power, start, duration);
        }
    });
}

// --- curve moves ---

Vec2 UnitManager::Bezier(Vec2 start, Vec2 refer, Vec2 end, float t) {
    float u = 1 - t;
    return start * (u * u) + refer * (2 * t * u) + end * (t * t);
}

void UnitManager::CurveStep(std::function<void(Vec2)> place, Ref<GameObject> target, Vec2 start, Vec2 end,
                            Vec2 refer, float addTime, double t, std::function<void()> action) {
    if (t >= 1) {
        action();
        return;
    }
    Wait(kCurveStep, [=, this] {
        if (!target) return;  // the object went away: the move ends
        place(Bezier(start, refer, end, static_cast<float>(t)));
        CurveStep(place, target, start, end, refer, addTime, t + addTime, action);
    });
}

void UnitManager::CurveMoveRect(RectTransform& setPos, Vec2 startPos, Vec2 endPos, Vec2 refer, float addTime,
                                std::function<void()> action) {
    Ref<RectTransform> rect(&setPos);
    auto place = [rect](Vec2 p) {
        if (RectTransform* r = rect.get()) r->anchoredPosition = p;
    };
    CurveStep(place, Ref<GameObject>(&setPos.gameObject()), startPos, endPos, refer, addTime, 0, std::move(action));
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
        if (world)
            o->transform().SetPosition({p.x, p.y, 0});
        else
            o->transform().SetLocalPosition({p.x, p.y, 0});
    };
    CurveStep(place, target, startPos, endPos, refer, addTime, 0, std::move(action));
}

void UnitManager::CurveMoveByWorld(Transform& t, Vec2 s, Vec2 e, Vec2 refer, float addTime, std::function<void()> action) {
    CurveMoveTransform(t, true, s, e, refer, addTime, std::move(action));
}
void UnitManager::CurveMoveByWorld(Transform& t, Vec2 s, Vec2 e, Vec2 refer, float addTime) {
    CurveMoveTransform(t, true, s, e, refer, addTime, Nothing());
}
void UnitManager::CurveMoveByWorld(Transform& t, Vec2 s, Vec2 e, Vec2 refer, std::function<void()> action) {
    CurveMoveTransform(t, true, s, e, refer, kDefaultCurveStep, std::move(action));
}
void UnitManager::CurveMoveByLocal(Transform& t, Vec2 s, Vec2 e, Vec2 refer, float addTime, std::function<void()> action) {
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
    for (size_t i = 0; i < sprites.size(); ++i)
        Wait(time * static_cast<double>(i), [target, name = sprites[i]] {
            if (Image* img = target.get()) img->sprite = name;
        });
}

void RegisterUnitManager() {
    RegisterComponent<UnitManager>("UnitManager");
}

}  // namespace rumbler
