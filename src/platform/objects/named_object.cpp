/*
 * Answers from a cached handle or searches the world again; a miss stores an empty handle, so the
 * next call searches anew.
 */
#include "platform/objects/named_object.h"

#include "platform/objects/game_object.h"
#include "platform/objects/world.h"

namespace rumbler {

GameObject* NamedObject::Find(const World& world) {
    GameObject* o = found_.get();
    if (o && !o->isDestroyed() && &o->world() == &world && o->name == name_) return o;
    o = world.FindByName(name_, true);
    found_ = Ref<GameObject>(o);
    return o;
}

}  // namespace rumbler
