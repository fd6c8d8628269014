/*
 * Counts the enabled listeners in the running engine's world, and warns when a listener is enabled
 * while that count is above one.
 */
#include "platform/audio/audio_listener.h"

#include "platform/app/engine.h"
#include "platform/log/log.h"
#include "platform/objects/component_registry.h"

namespace rumbler {

int AudioListener::activeCount() {
    // Without an engine there is no world to search, so the count is 0.
    if (!Engine::HasCurrent()) return 0;
    int n = 0;
    for (auto* listener : Engine::Current().world.FindComponents<AudioListener>())
        if (listener->enabled()) ++n;
    return n;
}

void AudioListener::OnEnable() {
    if (activeCount() > 1)
        Log::WarningOnce("audio-listeners",
                         "audio: more than one AudioListener is active (" + gameObject().Path() + ")");
}

void RegisterAudioListener() {
    RegisterComponent<AudioListener>("AudioListener");
}

}  // namespace rumbler
