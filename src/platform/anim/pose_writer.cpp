/*
 * Poses an animated object by sampling each track at one time and writing the result to the object
 * that the track's path leads to. Apply asks Target for that object, then passes it to Write with
 * the sampled key.
 */
#include "platform/anim/pose_writer.h"

#include "platform/anim/color_animatable.h"
#include "platform/log/log.h"
#include "platform/objects/game_object.h"

namespace rumbler {

namespace {

void Write(GameObject& target, AnimatedProperty property, const Keyframe& k) {
    // An empty track samples to a key with no values, and the target keeps what it has.
    if (k.count == 0) return;
    Transform& t = target.transform();
    const auto& v = k.values;
    switch (property) {
        case AnimatedProperty::Position: {
            Vec3 p = t.localPosition();
            // A two-value key keeps the object's current z.
            t.SetLocalPosition({v[0], v[1], k.count >= 3 ? v[2] : p.z});
            break;
        }
        case AnimatedProperty::Rotation:
            t.SetLocalRotation(v[0]);
            break;
        case AnimatedProperty::Scale: {
            Vec3 s = t.localScale();
            if (k.count == 1)
                t.SetLocalScale({v[0], v[0], s.z});
            else
                t.SetLocalScale({v[0], v[1], k.count >= 3 ? v[2] : s.z});
            break;
        }
        case AnimatedProperty::Color:
            // A key without alpha writes full opacity.
            if (auto* c = target.GetComponent<ColorAnimatable>())
                c->SetAnimatedColor({v[0], v[1], v[2], k.count >= 4 ? v[3] : 1.f});
            break;
        case AnimatedProperty::Active:
            target.SetActive(v[0] >= 0.5f);
            break;
    }
}

}  // namespace

GameObject* PoseWriter::Target(GameObject& root, const std::string& path) {
    if (path.empty()) return &root;
    // The cache is keyed by path alone, so one PoseWriter must serve one root.
    Ref<GameObject>& slot = targets_[path];
    // A destroyed object, or a path not found before, is searched for again on each call, so an
    // object created later is picked up.
    if (GameObject* cached = slot.get(); cached && !cached->isDestroyed()) return cached;
    GameObject* found = root.Find(path);
    if (!found)
        Log::WarningOnce("anim-path:" + root.Path() + "|" + path,
                         "animation: no object \"" + path + "\" under " + root.Path());
    slot = Ref<GameObject>(found);
    return found;
}

void PoseWriter::Apply(GameObject& root, const std::vector<KeyframeTrack>& tracks, float time) {
    for (const auto& track : tracks)
        if (GameObject* target = Target(root, track.path)) Write(*target, track.property, track.Sample(time));
}

}  // namespace rumbler
