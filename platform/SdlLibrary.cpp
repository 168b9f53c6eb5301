#include "platform/SdlLibrary.h"

#include <dlfcn.h>

namespace platform {

namespace {

template <class F>
bool bind(void* lib, const char* name, F& fn)
{
    fn = reinterpret_cast<F>(dlsym(lib, name));
    return fn != nullptr;
}

SdlLibrary* load()
{
    void* lib = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return nullptr;
    static SdlLibrary s;
    // The mixer's handle also finds SDL's own functions, through its dependencies.
    const bool ok = bind(lib, "SDL_SetHint", s.SetHint) && bind(lib, "SDL_InitSubSystem", s.InitSubSystem) &&
                    bind(lib, "SDL_QuitSubSystem", s.QuitSubSystem) && bind(lib, "SDL_TLSCleanup", s.TLSCleanup) &&
                    bind(lib, "SDL_RWFromFile", s.RWFromFile) &&
                    bind(lib, "Mix_OpenAudioDevice", s.OpenAudioDevice) && bind(lib, "Mix_QuerySpec", s.QuerySpec) &&
                    bind(lib, "Mix_HaltChannel", s.HaltChannel) && bind(lib, "Mix_FreeChunk", s.FreeChunk) &&
                    bind(lib, "Mix_CloseAudio", s.CloseAudio) && bind(lib, "Mix_Quit", s.Quit) &&
                    bind(lib, "Mix_UnregisterAllEffects", s.UnregisterAllEffects) &&
                    bind(lib, "Mix_LoadWAV_RW", s.LoadWAV_RW) && bind(lib, "Mix_RegisterEffect", s.RegisterEffect) &&
                    bind(lib, "Mix_PlayChannelTimed", s.PlayChannelTimed);
    return ok ? &s : nullptr;
}

} // namespace

const SdlLibrary* sdlLibrary()
{
    static const SdlLibrary* lib = load();
    return lib;
}

} // namespace platform
