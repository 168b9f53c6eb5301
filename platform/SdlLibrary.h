#pragma once
// Internal: SDL and its mixer, loaded on first use by the audio thread. Linking them would make
// every start pay for loading them and the dozens of codec libraries they bring, before the
// splash can show.
#include <SDL.h>
#include <SDL_mixer.h>

namespace platform {

struct SdlLibrary {
    SDL_bool (*SetHint)(const char*, const char*);
    void (*LogSetOutputFunction)(SDL_LogOutputFunction, void*);
    int (*InitSubSystem)(Uint32);
    void (*QuitSubSystem)(Uint32);
    void (*TLSCleanup)();
    SDL_RWops* (*RWFromFile)(const char*, const char*);
    SDL_RWops* (*RWFromConstMem)(const void*, int);
    int (*OpenAudioDevice)(int, Uint16, int, int, const char*, int);
    int (*QuerySpec)(int*, Uint16*, int*);
    int (*HaltChannel)(int);
    void (*FreeChunk)(Mix_Chunk*);
    void (*CloseAudio)();
    void (*Quit)();
    int (*UnregisterAllEffects)(int);
    Mix_Chunk* (*LoadWAV_RW)(SDL_RWops*, int);
    int (*RegisterEffect)(int, Mix_EffectFunc_t, Mix_EffectDone_t, void*);
    int (*PlayChannelTimed)(int, Mix_Chunk*, int, int);
};

// Null when the libraries are not installed: the program then has no sound.
// SDL's log and ALSA's error lines, which SDL would leave on the terminal when it
// tries a device that is not there, are silenced before it is returned.
const SdlLibrary* sdlLibrary();

} // namespace platform
