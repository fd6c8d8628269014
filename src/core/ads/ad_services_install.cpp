// The ad manager exists from the first frame whatever scene a run starts in, on a persistent
// object of its own.
#include "core/ads/ad_show_manager.h"
#include "platform/app/app_hooks.h"
#include "platform/app/engine.h"

namespace rumbler {
namespace {

const bool kInstalled = [] {
    AppHooks::Get().installServices.push_back([](Engine& engine) {
        GameObject& object = engine.world.CreateObject("AdShowManager");
        DontDestroyOnLoad(object);
        object.AddComponent<AdShowManager>();
    });
    return true;
}();

}  // namespace
}  // namespace rumbler
