#pragma once
#include <memory>
#include <vector>

#include "platform/math/vec.h"

namespace rumbler {

class GameObject;

// Position, rotation and scale of a GameObject relative to its parent, and the hierarchy.
// Rotation is about z, in degrees counter-clockwise. Children are owned through the transform.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; }  // degrees
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec3 s);

    Vec3 position() const;    // world
    float rotation() const;   // world, degrees
    Vec3 lossyScale() const;  // world scale (no skew)
    void SetPosition(Vec3 world);
    void SetRotation(float worldDegrees);

    Vec2 TransformPoint(Vec2 local) const;         // local → world
    Vec2 InverseTransformPoint(Vec2 world) const;  // world → local
    Vec2 TransformDirection(Vec2 local) const;     // rotation only
    Vec2 right() const { return TransformDirection({1, 0}); }
    Vec2 up() const { return TransformDirection({0, 1}); }

    Transform* parent() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const;
    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Re-parents (nullptr = scene root). With worldPositionStays the world pose is kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& ancestor) const;
    // Counts every change of the pose of this transform or one of its ancestors; physics and
    // rendering compare it to notice moves made by game code.
    unsigned long long poseVersion() const;
    // The version of the last change between this transform and `ancestor` (itself excluded):
    // unchanged while the pose relative to it stays the same.
    unsigned long long poseVersionBelow(const Transform& ancestor) const;

  private:
    friend class GameObject;
    friend class World;
    GameObject& owner_;
    GameObject* parent_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    unsigned long long localVersion_ = 0;

    // cos and sin of an angle, worked out as Vec2::Rotated does, so a rotation through it gives
    // the same bits.
    struct Turn {
        float c = 1, s = 0;
        static Turn Of(float degrees);
        Vec2 Apply(Vec2 v) const { return {v.x * c - v.y * s, v.x * s + v.y * c}; }
    };

    // The world pose, computed on demand and kept until this transform or an ancestor changes.
    // A clean transform has clean ancestors, so a change marks only the clean part of the subtree.
    struct WorldPose {
        Vec3 position;
        float rotation = 0;  // degrees
        Vec3 scale;
        unsigned long long version = 0;
        Turn turn;  // of rotation, made when first asked
        bool turnReady = false;
    };
    mutable WorldPose world_;
    mutable bool worldDirty_ = true;
    mutable Turn localTurn_;  // of localRotation_
    mutable bool localTurnReady_ = true;

    void Touch();
    void MarkWorldDirty();
    const WorldPose& Pose() const;
    const Turn& LocalTurn() const;
};

}  // namespace rumbler
