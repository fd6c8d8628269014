/*
 * Keeps the list of columns a rope bends around and redraws the rope from it. On each LateUpdate,
 * UpdateContacts looks from this object towards the last contact's leaving point, adds a contact
 * or moves the last one, and drops it once the rope no longer bends there. Draw then walks the
 * list back to the start and feeds the strip drawer. The list works as a stack: contacts come and
 * go at its end, while record 0, put in by Start, stays.
 */
#include "mechanisms/rope/new_rope_end.h"

#include <cmath>
#include <string>

#include "mechanisms/mesh/mesh_script.h"
#include "mechanisms/rope/rope_geometry.h"
#include "platform/app/engine.h"
#include "platform/log/log.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"

namespace rumbler {
namespace {

constexpr double kTwoPi = 6.283185307179586;
// Wrapped this far or more, a contact unwraps only by swinging back past its first touch.
constexpr double kMidpointTestLimit = kTwoPi - 0.5;

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
}  // namespace

void NewRopeEnd::Start() {
    Engine::Current().time.targetFrameRate = 60;
    if (!ropeStart) {
        Log::Error(gameObject().Path() + ": NewRopeEnd has no ropeStart; the rope is not drawn");
        SetEnabled(false);
        return;
    }
    columns.clear();
    columns.emplace_back(*ropeStart, ropeStart->transform().position());
}

Vec2 NewRopeEnd::CalcQieDian(Vec2 ptCenter, Vec2 ptOutside, float dbRadious, Vec2 alignP) const {
    return rumbler::CalcQieDian(ptCenter, ptOutside, dbRadious, alignP, rate);
}

// A record whose column is gone counts as a point of radius 0.
float NewRopeEnd::Radius(const myColumn& record) const {
    return record.column ? record.column->transform().localScale().x / rate : 0;
}

void NewRopeEnd::LateUpdate() {
    // UpdateContacts and Draw both rely on record 0: back() needs an element, and size() - 1 is
    // unsigned and would wrap around on an empty list.
    if (!ms || columns.empty()) return;
    UpdateContacts();
    Draw();
}

void NewRopeEnd::UpdateContacts() {
    // A column taken out of the level lets go of the rope.
    while (columns.size() > 1 && !columns.back().column) columns.pop_back();
    const Vec3 p = transform().position();
    // This refers into the list, so it must not be used after NewContact or FollowContact, which
    // can add or remove records.
    const myColumn& last = columns.back();
    const Vec3 q = columns.size() == 1 ? last.startWorldPos : last.preTangentWorldPos;
    const float distance = (q - p).Length();
    std::vector<RaycastHit> hits;
    if (distance > 0) hits = PhysicsSystem::Get().Raycast(p.xy(), (q - p).xy(), distance, 1u << kColumnLayer);
    for (size_t i = 0; i < hits.size(); ++i)
        Log::Debug(std::to_string(i) + "\t result:" + hits[i].collider->gameObject().name);
    Log::Debug("result.length=" + std::to_string(hits.size()));

    // Only the first hit counts. A column other than the last one starts a new contact; otherwise
    // the last contact follows the rope's end, even when the ray hits nothing, since a ray aimed
    // at a point on the circle's edge can pass it by.
    if (!hits.empty() && &hits[0].collider->gameObject() != last.column.get())
        NewContact(hits[0].collider->gameObject(), p.xy(), hits[0].point);
    else if (!hits.empty() || columns.size() >= 2)
        FollowContact(p.xy());
    UnwrapIfStraight();
}

void NewRopeEnd::NewContact(GameObject& column, Vec2 end, Vec2 hitPoint) {
    const Vec2 t =
        CalcQieDian(column.transform().position().xy(), end, column.transform().localScale().x / rate, hitPoint);
    Log::Debug("sp:(" + std::to_string(t.x) + ", " + std::to_string(t.y) + ")");
    // A point that is not finite adds no record, as it would spoil the angles and vertices worked
    // out from it.
    if (!std::isfinite(t.x) || !std::isfinite(t.y)) return;
    columns.emplace_back(column, v2Tov3(t));
}

void NewRopeEnd::FollowContact(Vec2 end) {
    if (columns.size() < 2) return;  // the start itself has nothing to follow
    myColumn& last = columns.back();
    const Vec2 centre = last.columnWorldPos.xy();
    newTangentP = v2Tov3(CalcQieDian(centre, end, Radius(last), last.preTangentWorldPos.xy()));
    if (!IsFinite(newTangentP)) {
        Log::Warning("newTangentP:(" + std::to_string(newTangentP.x) + ", " + std::to_string(newTangentP.y) + ")");
        return;
    }
    const float delta = radTwoPOnR(last.preTangentWorldPos.xy(), newTangentP.xy(), centre);
    // A change of sign means the rope has passed its first touch. With rad 0.3, a delta of -0.1
    // leaves 0.2 and the contact stays; a delta of -0.5 would give -0.2, so it goes. At rad 0 the
    // product is 0, so the first move may go either way and sets the sign.
    if (last.rad * (last.rad + delta) < 0) {
        columns.pop_back();  // swung back past the first touch
        return;
    }
    last.rad += delta;
    last.preTangentWorldPos = newTangentP;
}

void NewRopeEnd::UnwrapIfStraight() {
    if (columns.size() < 2) return;
    const myColumn& last = columns.back();
    const myColumn& before = columns[columns.size() - 2];
    if (!(std::abs(double(last.rad)) < kMidpointTestLimit)) return;
    // From the centre to the middle of the wrapped arc, and the way the rope arrives.
    const Vec2 middle = rotateVec2((last.startWorldPos - last.columnWorldPos).xy(), last.rad / 2).Normalized();
    const Vec2 arriving = (before.preTangentWorldPos - last.startWorldPos).xy().Normalized();
    // With the middle of the arc at the top, (0, 1), a previous point to the lower left gives a
    // negative product and the rope still presses on the column. One to the upper left gives a
    // positive product, so the contact goes.
    if (middle.Dot(arriving) > 0) columns.pop_back();
}

void NewRopeEnd::Draw() {
    meshScript& strip = *ms;
    strip.clear();
    strip.Width = lineWidth;
    const float h = lineWidth / 2;
    strip.moveTo(transform().position().xy());
    // Runs from the newest contact down to 1; with only the start in the list it is skipped and
    // the rope is one straight line.
    for (size_t i = columns.size() - 1; i >= 1; --i) {
        const myColumn& c = columns[i];
        const Vec2 centre = c.columnWorldPos.xy();
        // The strip's middle runs half a line width outside the column, so its inner edge lies on
        // the surface: a column radius of 2 and a lineWidth of 1 give 2.5.
        const float radius = Radius(c) + h;
        const Vec2 leave = c.preTangentWorldPos.xy();
        strip.lineTo(v2Tov3(leave + (leave - centre).Normalized() * h));
        // From a full turn on, one closed circle is enough, since further turns would lie on top
        // of it.
        if (std::abs(double(c.rad)) >= kTwoPi) {
            const float full = float(kTwoPi);
            if (c.rad > 0)
                strip.circle(c.columnWorldPos, radius, 0, full, false);
            else
                strip.circle(c.columnWorldPos, radius, full, 0, true);
        } else if (c.rad != 0) {
            // rad leads from the leaving point back to the first touch, so the arc ends at s +
            // rad, and a negative rad is drawn clockwise: s = 1.5 and rad = -0.5 end at 1.0.
            const float s = radOnePointOnCircle(leave, centre);
            strip.circle(c.columnWorldPos, radius, s, s + c.rad, c.rad < 0);
        }
        const Vec2 touch = c.startWorldPos.xy();
        // circle does not move the pen, so it is set at the first touch, where the line to the
        // previous contact begins.
        strip.moveTo(touch + (touch - centre).Normalized() * h);
    }
    // Uses the start's present position, or the recorded one once that object is gone.
    strip.lineTo(ropeStart ? ropeStart->transform().position() : columns[0].startWorldPos);
    strip.stroke();
}

void RegisterNewRopeEnd() {
    RegisterComponent<NewRopeEnd>("NewRopeEnd",
                                  {Field("ms", &NewRopeEnd::ms), Field("ropeStart", &NewRopeEnd::ropeStart),
                                   Field("lineWidth", &NewRopeEnd::lineWidth), Field("rate", &NewRopeEnd::rate)});
}

}  // namespace rumbler
