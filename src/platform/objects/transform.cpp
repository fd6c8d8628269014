/*
 * Stores a local pose and derives the world pose from the parent chain on demand. The local
 * setters call Touch, which takes a new version from a shared counter and marks the cached world
 * poses of the subtree dirty; Pose rebuilds a cache when it is next read. The world setters
 * convert to local values first. Point conversions walk up the parents, and sibling order is
 * edited directly in the list the world supplies.
 */
#include "platform/objects/transform.h"

#include <algorithm>
#include <cassert>

#include "platform/objects/game_object.h"
#include "platform/objects/world.h"

namespace rumbler {

namespace {
// One counter for every pose change, so a version read from any transform is comparable.
unsigned long long g_poseCounter = 0;
}  // namespace

void Transform::Touch() {
    localVersion_ = ++g_poseCounter;
    MarkWorldDirty();
}

void Transform::MarkWorldDirty() {
    if (worldDirty_) return;  // its subtree is dirty already
    worldDirty_ = true;
    for (auto& child : children_) child->transform_.MarkWorldDirty();
}

Transform::Turn Transform::Turn::Of(float degrees) {
    const float r = degrees * 3.14159265358979f / 180.f;
    return {std::cos(r), std::sin(r)};
}

const Transform::Turn& Transform::LocalTurn() const {
    if (!localTurnReady_) {
        localTurn_ = Turn::Of(localRotation_);
        localTurnReady_ = true;
    }
    return localTurn_;
}

// Worked out with the same operations, in the same order, as walking up the parents each time.
const Transform::WorldPose& Transform::Pose() const {
    if (!worldDirty_) return world_;
    if (!parent_) {
        world_ = {localPosition_, localRotation_, localScale_, localVersion_};
    } else {
        const Transform& p = parent_->transform();
        const WorldPose& up = p.Pose();
        // Only x and y go through the parent's scale and turn; z is just added, so 1 under a
        // parent at z 5 gives 6 whatever its z scale. The version is the newer of the two: parent
        // 7 and own 4 give 7, so moving a parent shows in its children.
        world_ = {Vec3(p.TransformPoint(localPosition_.xy()), up.position.z + localPosition_.z),
                  up.rotation + localRotation_,
                  {up.scale.x * localScale_.x, up.scale.y * localScale_.y, up.scale.z * localScale_.z},
                  std::max(up.version, localVersion_)};
    }
    // The parent's cache is clean by now, as p.Pose() ran above. MarkWorldDirty counts on this: a
    // clean transform below a dirty one would be missed by its early return.
    worldDirty_ = false;
    return world_;
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    Touch();
}
void Transform::SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    // Without this LocalTurn would go on answering for the old angle.
    localTurnReady_ = false;
    Touch();
}
void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    Touch();
}

Transform* Transform::parent() const {
    return parent_ ? &parent_->transform() : nullptr;
}

Vec2 Transform::TransformPoint(Vec2 local) const {
    // Scale, then turn, then move, then the same in each parent. Without rotation, x 3 at scale 2
    // and position 10 gives 16.
    Vec2 p{local.x * localScale_.x, local.y * localScale_.y};
    p = LocalTurn().Apply(p) + localPosition_.xy();
    return parent_ ? parent_->transform().TransformPoint(p) : p;
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    // Undoes TransformPoint in reverse, outermost parent first: 16 less 10, divided by 2, is 3
    // again. An axis scaled to 0 cannot be undone and gives 0.
    Vec2 p = parent_ ? parent_->transform().InverseTransformPoint(world) : world;
    p = (p - localPosition_.xy()).Rotated(-localRotation_);
    return {localScale_.x != 0 ? p.x / localScale_.x : 0, localScale_.y != 0 ? p.y / localScale_.y : 0};
}

Vec2 Transform::TransformDirection(Vec2 local) const {
    // Called to refresh world_, whose turn is then filled in place on first use. Position and
    // scale play no part in the result.
    Pose();
    WorldPose& pose = world_;
    if (!pose.turnReady) {
        pose.turn = Turn::Of(pose.rotation);
        pose.turnReady = true;
    }
    return pose.turn.Apply(local);
}

Vec3 Transform::position() const {
    return Pose().position;
}

float Transform::rotation() const {
    return Pose().rotation;
}

Vec3 Transform::lossyScale() const {
    return Pose().scale;
}

void Transform::SetPosition(Vec3 world) {
    if (!parent_) {
        SetLocalPosition(world);
        return;
    }
    const Transform& p = parent_->transform();
    // z undoes the sum made in Pose: world 6 under a parent at 5 is stored as 1.
    SetLocalPosition(Vec3(p.InverseTransformPoint(world.xy()), world.z - p.position().z));
}

void Transform::SetRotation(float worldDegrees) {
    // Rotations add up along the chain, so world 100 under a parent at 30 is stored as 70.
    SetLocalRotation(parent_ ? worldDegrees - parent_->transform().rotation() : worldDegrees);
}

Transform& Transform::GetChild(int index) const {
    // The caller must keep the index in range; the assert is gone when NDEBUG is defined.
    assert(index >= 0 && index < childCount());
    return children_[static_cast<size_t>(index)]->transform();
}

static std::vector<std::shared_ptr<GameObject>>* SiblingsOf(GameObject& o) {
    return o.world().SiblingListOf(o);
}

int Transform::GetSiblingIndex() const {
    auto* siblings = SiblingsOf(owner_);
    if (!siblings) return 0;
    for (size_t i = 0; i < siblings->size(); ++i)
        if ((*siblings)[i].get() == &owner_) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto* siblings = SiblingsOf(owner_);
    if (!siblings) return;
    int from = GetSiblingIndex();
    auto self = (*siblings)[static_cast<size_t>(from)];
    siblings->erase(siblings->begin() + from);
    // Clamped after the erase: of 4 siblings 3 remain, so index 9 becomes 3, the end of the list.
    index = std::clamp(index, 0, static_cast<int>(siblings->size()));
    siblings->insert(siblings->begin() + index, self);
}

void Transform::SetAsLastSibling() {
    // Any number past the last sibling would do, as the clamp cuts it to the end.
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    owner_.SetParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == &ancestor) return true;
    return false;
}

unsigned long long Transform::poseVersion() const {
    return Pose().version;
}

unsigned long long Transform::poseVersionBelow(const Transform& ancestor) const {
    unsigned long long v = 0;
    // Uses the local versions because the one from Pose includes the ancestor's own moves, which
    // are left out here. For the ancestor itself the result is 0.
    for (const Transform* t = this; t && t != &ancestor; t = t->parent()) v = std::max(v, t->localVersion_);
    return v;
}

}  // namespace rumbler
