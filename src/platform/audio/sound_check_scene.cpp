// A scene for hearing the mixer by hand: `rumbler --scene SoundCheck` loops the map music.
#include "platform/app/app_hooks.h"
#include "platform/app/engine.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"

namespace rumbler {

namespace {

void BuildSoundCheck(World& world, const std::string&) {
    GameObject& root = world.CreateObject("SoundCheck");
    root.AddComponent<AudioListener>();
    auto& music = root.AddComponent<AudioSource>();
    music.clip = Engine::Current().System<AudioSystem>().Load("Audio/地图背景");
    music.loop = true;
    music.playOnAwake = true;
}

}  // namespace

void RegisterSoundCheckScene() {
    AppHooks::Get().codeScenes["SoundCheck"] = BuildSoundCheck;
}

}  // namespace rumbler
