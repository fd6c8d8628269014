/*
 * Switches an aid's object off and then destroys it, unless the engine runs with the dev option.
 */
#include "mechanisms/editor/dev_only.h"

#include "platform/app/engine.h"
#include "platform/objects/game_object.h"
#include "platform/objects/world.h"

namespace rumbler {

bool KeepForDevelopment(GameObject& aid) {
    if (Engine::Current().options.dev) return true;
    aid.SetActive(false);
    Destroy(&aid);
    return false;
}

}  // namespace rumbler
