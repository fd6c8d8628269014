#pragma once
#include <SDL_mixer.h>

namespace rumbler {

// SDL_mixer, opened the first time a sound device is: a run without one (headless) never loads
// it or the dozen decoder libraries it brings.
struct MixerLibrary {
    decltype(&::Mix_Init) Init;
    decltype(&::Mix_Quit) Quit;
    decltype(&::Mix_OpenAudio) OpenAudio;
    decltype(&::Mix_CloseAudio) CloseAudio;
    decltype(&::Mix_QuerySpec) QuerySpec;
    decltype(&::Mix_AllocateChannels) AllocateChannels;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&::Mix_FreeChunk) FreeChunk;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&::Mix_Pause) Pause;
    decltype(&::Mix_Resume) Resume;
    decltype(&::Mix_HaltChannel) HaltChannel;
    decltype(&::Mix_Volume) Volume;
    decltype(&::Mix_Playing) Playing;

    // The library, loaded on the first call; nullptr (logged once) when it cannot be.
    static const MixerLibrary* Get();
};

}  // namespace rumbler
