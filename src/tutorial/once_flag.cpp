/*
 * Reads the flag and, unless it is already 1, stores and flushes it before returning true; when
 * the engine has no preference store, an in-memory one is installed first.
 */
#include "tutorial/once_flag.h"

#include "platform/app/engine.h"
#include "platform/storage/prefs.h"

namespace rumbler {

bool TakeOnceFlag(const std::string& key) {
    Engine& engine = Engine::Current();
    if (!engine.prefs) engine.prefs = Prefs::InMemory();
    Prefs& prefs = *engine.prefs;
    if (prefs.GetInt(key) == 1) return false;
    prefs.SetInt(key, 1);
    prefs.Flush();
    return true;
}

}  // namespace rumbler
