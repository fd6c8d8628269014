/*
 * Loads SDL_mixer at run time and fills a table with its functions, through which the audio code
 * calls it. Get does this once and hands the table out only if every function was found; otherwise
 * callers receive null and the game runs silent.
 */
#include "platform/audio/mixer_library.h"

#include <dlfcn.h>

#include <string>

#include "platform/log/log.h"

namespace rumbler {

namespace {

constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

// F follows from the field passed in. dlsym returns an untyped pointer, so a name paired with the
// wrong field can compile and then fail when called.
template <class F>
bool Resolve(void* handle, const char* name, F& out) {
    out = reinterpret_cast<F>(dlsym(handle, name));
    if (!out)
        Log::WarningOnce("audio-mixer", std::string("audio: ") + kLibrary + " lacks " + name + ", running silent");
    return out != nullptr;
}

// Stops at the first missing name and leaves the later fields null, so the table may be used only
// when this returns true.
bool Open(MixerLibrary& m) {
    // RTLD_NOW makes unresolved symbols fail here and not in the middle of a later call;
    // RTLD_LOCAL keeps the library's symbols from serving other libraries' lookups.
    void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // Read once into a variable, because dlerror clears its message when called and may return
        // null.
        const char* why = dlerror();
        Log::WarningOnce("audio-mixer", std::string("audio: cannot load ") + kLibrary +
                                            ", running silent: " + (why ? why : "unknown reason"));
        return false;
    }
    // Kept loaded for the rest of the process: chunks and the device may outlive any owner.
    return Resolve(handle, "Mix_Init", m.Init) && Resolve(handle, "Mix_Quit", m.Quit) &&
           Resolve(handle, "Mix_OpenAudio", m.OpenAudio) && Resolve(handle, "Mix_CloseAudio", m.CloseAudio) &&
           Resolve(handle, "Mix_QuerySpec", m.QuerySpec) &&
           Resolve(handle, "Mix_AllocateChannels", m.AllocateChannels) &&
           Resolve(handle, "Mix_LoadWAV_RW", m.LoadWAV_RW) && Resolve(handle, "Mix_FreeChunk", m.FreeChunk) &&
           Resolve(handle, "Mix_PlayChannelTimed", m.PlayChannelTimed) && Resolve(handle, "Mix_Pause", m.Pause) &&
           Resolve(handle, "Mix_Resume", m.Resume) && Resolve(handle, "Mix_HaltChannel", m.HaltChannel) &&
           Resolve(handle, "Mix_Volume", m.Volume) && Resolve(handle, "Mix_Playing", m.Playing);
}

}  // namespace

const MixerLibrary* MixerLibrary::Get() {
    static MixerLibrary library{};
    // Initialized once even with several threads calling, and a failure is remembered: later calls
    // do not try again.
    static const bool loaded = Open(library);
    return loaded ? &library : nullptr;
}

}  // namespace rumbler
