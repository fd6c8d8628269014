// Adds the settings to the --state dump: the volumes the sound plays at (percent), reading aloud,
// the language shown, full screen, and whether the overlay shows.
#include <cmath>

#include "core/settings/game_settings.h"
#include "platform/app/app_hooks.h"
#include "platform/app/engine.h"
#include "platform/app/window_control.h"
#include "platform/audio/audio_system.h"
#include "shared/settings/settings_plane.h"

namespace rumbler {

void RegisterSettingsStateDump() {
    AppHooks::Get().installServices.push_back([](Engine& engine) {
        engine.stateWriters.push_back([&engine](nlohmann::ordered_json& state) {
            auto& audio = engine.System<AudioSystem>();
            nlohmann::ordered_json j;
            j["musicVolume"] = static_cast<int>(std::lround(audio.busVolume(AudioBus::Music) * 100));
            j["effectsVolume"] = static_cast<int>(std::lround(audio.busVolume(AudioBus::Effects) * 100));
            j["readAloud"] = settings::ReadAloud();
            j["language"] = settings::Chinese() ? "zh" : "en";
            j["fullScreen"] = engine.System<WindowControl>().fullscreen();
            const SettingsPlane* plane = SettingsPlane::Find();
            j["open"] = plane && plane->isOpen();
            state["settings"] = j;
        });
    });
}

}  // namespace rumbler
