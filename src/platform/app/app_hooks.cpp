/*
 * Holds the one process-wide hook table, built on first use.
 */
#include "platform/app/app_hooks.h"

namespace rumbler {

AppHooks& AppHooks::Get() {
    static AppHooks hooks;
    return hooks;
}

}  // namespace rumbler
