#pragma once
#include "platform/app/app_hooks.h"
#include "platform/app/engine.h"
#include "platform/objects/game_object.h"

namespace rumbler {

// The component T on a persistent object of its own named `objectName`, made on first use in
// the running engine's world (and again for a new engine, as tests make).
template <class T>
T& PersistentService(const char* objectName) {
    static Ref<T> instance;
    if (T* existing = instance.get(); existing && &existing->gameObject().world() == &Engine::Current().world &&
                                      !existing->gameObject().isDestroyed())
        return *existing;
    GameObject& object = GameObject::Create(objectName);
    DontDestroyOnLoad(object);
    T& made = object.AddComponent<T>();
    instance = Ref<T>(&made);
    return made;
}

// Registers that the application creates T on a persistent object before the first scene, so it
// exists whatever scene a run starts in.
template <class T>
void InstallAtStart(const char* objectName) {
    AppHooks::Get().installServices.push_back([objectName](Engine& engine) {
        GameObject& object = engine.world.CreateObject(objectName);
        DontDestroyOnLoad(object);
        object.AddComponent<T>();
    });
}

}  // namespace rumbler
