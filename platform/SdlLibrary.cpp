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

void quietSdlLog(void*, int, SDL_LogPriority, const char*) {}

void quietAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints on stderr what goes wrong ("Unknown PCM default" with no sound card)
// unless given a handler. SDL loads it only when it tries ALSA, so it is loaded
// here first and kept loaded: the handler is the library's, and SDL gets the same copy.
void quietAlsa()
{
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
        setHandler(quietAlsaError);
}

SdlLibrary* load()
{
    void* lib = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return nullptr;
    static SdlLibrary s;
    // The mixer's handle also finds SDL's own functions, through its dependencies.
    const bool ok = bind(lib, "SDL_SetHint", s.SetHint) && bind(lib, "SDL_LogSetOutputFunction", s.LogSetOutputFunction) &&
                    bind(lib, "SDL_InitSubSystem", s.InitSubSystem) &&
                    bind(lib, "SDL_QuitSubSystem", s.QuitSubSystem) && bind(lib, "SDL_TLSCleanup", s.TLSCleanup) &&
                    bind(lib, "SDL_RWFromFile", s.RWFromFile) && bind(lib, "SDL_RWFromConstMem", s.RWFromConstMem) &&
                    bind(lib, "Mix_OpenAudioDevice", s.OpenAudioDevice) && bind(lib, "Mix_QuerySpec", s.QuerySpec) &&
                    bind(lib, "Mix_HaltChannel", s.HaltChannel) && bind(lib, "Mix_FreeChunk", s.FreeChunk) &&
                    bind(lib, "Mix_CloseAudio", s.CloseAudio) && bind(lib, "Mix_Quit", s.Quit) &&
                    bind(lib, "Mix_UnregisterAllEffects", s.UnregisterAllEffects) &&
                    bind(lib, "Mix_LoadWAV_RW", s.LoadWAV_RW) && bind(lib, "Mix_RegisterEffect", s.RegisterEffect) &&
                    bind(lib, "Mix_PlayChannelTimed", s.PlayChannelTimed);
    if (!ok) return nullptr;
    s.LogSetOutputFunction(quietSdlLog, nullptr);
    quietAlsa();
    return &s;
}

} // namespace

const SdlLibrary* sdlLibrary()
{
    static const SdlLibrary* lib = load();
    return lib;
}

} // namespace platform
