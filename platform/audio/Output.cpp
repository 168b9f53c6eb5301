// The output: SDL_mixer on the desktop's default device. Effects take one
// channel; the music is the mixer's music stream (MusicSynth.cpp). Each effect
// decodes its file again and keeps only the last effect's samples, which are
// freed only once the channel has stopped.
#include "platform/audio/Module.h"

#include "platform/WaveLimit.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

#include <array>
#include <atomic>
#include <chrono>
#include <limits>
#include <mutex>

namespace platform::audio {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 512; // under 12 ms: a click is heard with it
constexpr int kEffectChannel = 0;
constexpr std::uint64_t kMaxEffectFrames = std::uint64_t(kMaxEffectSeconds) * kRate;

// One request taken up. While it sounds the audio thread updates the atomics.
struct Slot {
    std::uint64_t request = 0;
    std::string requested;
    std::string played;
    std::uint64_t frames = 0;
    std::atomic<std::uint64_t> framesMixed{0};
    std::atomic<bool> stopped{true};
    std::atomic<std::chrono::steady_clock::rep> firstSound{-1};
};

// The last few requests, for tests. A slot is reused only long after its
// sound was halted, so the audio thread never sees a slot being rewritten.
// Never destroyed: the mixer's thread may still reach a slot while static objects die at exit.
std::mutex& historyMutex = *new std::mutex;
std::array<Slot, 8>& history = *new std::array<Slot, 8>;
std::uint64_t recorded = 0;

Mix_Chunk* current = nullptr;
bool opened = false;
bool suspended = false;  // the device is closed while nothing sounds; the rest stays ready
SDL_AudioDeviceID device = 0;  // the mixer's, found by its status: the mixer does not tell
constexpr SDL_AudioDeviceID kMaxDeviceId = 16;

// Sees the effect's samples in the mixer callback, as they go into the device's buffer.
void tap(int, void* stream, int length, void* udata)
{
    auto* slot = static_cast<Slot*>(udata);
    const auto* samples = static_cast<const Sint16*>(stream);
    const int count = length / int(sizeof(Sint16));
    slot->framesMixed += std::uint64_t(count / kChannels);
    if (slot->firstSound >= 0)
        return;
    for (int i = 0; i < count; ++i)
        if (samples[i] != 0) {
            slot->firstSound = std::chrono::steady_clock::now().time_since_epoch().count();
            return;
        }
}

void tapDone(int, void* udata) { static_cast<Slot*>(udata)->stopped = true; }

Slot& record(std::uint64_t request, const std::string& requested, const std::string& played,
             std::uint64_t frames)
{
    std::lock_guard lock(historyMutex);
    Slot& slot = history[recorded++ % history.size()];
    slot.request = request;
    slot.requested = requested;
    slot.played = played;
    slot.frames = frames;
    slot.framesMixed = 0;
    slot.firstSound = -1;
    slot.stopped = played.empty();
    return slot;
}

std::uint64_t framesOf(const Mix_Chunk* chunk) { return chunk ? chunk->alen / (kChannels * sizeof(Sint16)) : 0; }

// A file's bytes as the decoder may have them (WaveLimit.h), decoded; null when it cannot be played.
Mix_Chunk* decode(std::vector<unsigned char> bytes)
{
    if (bytes.size() > std::size_t(std::numeric_limits<int>::max()))
        return nullptr;
    limitWaveFile(bytes, kRate, kMaxEffectFrames);
    return Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
}

Mix_Chunk* load(const std::string& path)
{
    std::optional<std::vector<unsigned char>> bytes = readEffectFile(path);
    return bytes ? decode(std::move(*bytes)) : nullptr;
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

bool openDevice()
{
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr, 0) != 0)
        return false;
    // The mixer's is the one device open, and it plays at once.
    device = 0;
    for (SDL_AudioDeviceID id = 1; id <= kMaxDeviceId && !device; ++id)
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) device = id;
    return true;
}

// A sound server that went away leaves SDL's connection to it dead: only SDL's audio anew,
// connecting again, can open a device on the server that has come back (or on another).
bool reconnectDevice()
{
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    const bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && openDevice();
    SDL_TLSCleanup();
    return ok;
}

void closeDevice()
{
    Mix_HookMusic(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_FreeChunk(current);
    current = nullptr;
    Mix_CloseAudio();
}

} // namespace

bool openOutput(AudioOutputFormat* out)
{
    // Nothing of SDL's or ALSA's reaches the terminal: what fails shows as no sound, or as our own error.
    SDL_LogSetOutputFunction(quietSdlLog, nullptr);
    quietAlsa();
    // SDL must not take SIGINT and SIGTERM away from the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Talvero");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SDL_TLSCleanup(); // SDL keeps its error text per thread, and this thread is not SDL's
        return false;
    }
    // No format changes allowed: SDL converts for the device, the mixer always sees this one.
    if (!openDevice()) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_TLSCleanup();
        return false;
    }
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    *out = AudioOutputFormat{rate, channels, int(SDL_AUDIO_BITSIZE(format)), kBufferFrames};
    Mix_HookMusic(renderMusicStream, nullptr);
    opened = true;
    return true;
}

void suspendOutput()
{
    if (!opened || suspended)
        return;
    closeDevice();
    suspended = true;
}

bool resumeOutput()
{
    if (!opened)
        return false;
    if (!suspended)
        return true;
    if (!openDevice() && !reconnectDevice())
        return false;
    Mix_HookMusic(renderMusicStream, nullptr);
    suspended = false;
    return true;
}

bool outputLost()
{
    // The device stops for good when its server or card goes away; SDL then only feeds it silence.
    return opened && !suspended && device && SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_PLAYING;
}

bool outputBusy()
{
    if (!opened || suspended)
        return false;
    // A stopped tune still rings for a while (releases, reverb): that is sound too.
    static std::uint64_t heardBefore = 0;
    const std::uint64_t heard = musicFramesHeard();
    const bool ringing = heard != heardBefore;
    heardBefore = heard;
    return ringing || Mix_Playing(kEffectChannel) || playing();
}

void closeOutput()
{
    if (!opened)
        return;
    opened = false;
    if (!suspended)
        closeDevice();
    suspended = false;
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_TLSCleanup();
}

void playEffect(std::uint64_t request, const std::string& path, const std::string& fallback)
{
    if (!resumeOutput())
        return;
    // Halting waits for the mixer callback, so the old samples are free to go after it.
    Mix_HaltChannel(kEffectChannel);
    Mix_UnregisterAllEffects(kEffectChannel);
    Mix_FreeChunk(current);

    std::string played = path;
    current = load(path);
    if (!current && !fallback.empty()) {
        played = fallback;
        current = load(fallback);
    }
    if (!current)
        played.clear();
    Slot& slot = record(request, path, played, framesOf(current));
    if (!current)
        return;
    if (!Mix_RegisterEffect(kEffectChannel, tap, tapDone, &slot))
        slot.stopped = true; // plays unwatched
    if (Mix_PlayChannelTimed(kEffectChannel, current, 0, -1) < 0)
        Mix_UnregisterAllEffects(kEffectChannel);
}

std::optional<std::uint64_t> decodedFrames(const unsigned char* data, std::size_t size)
{
    Mix_Chunk* chunk = decode(std::vector<unsigned char>(data, data + size));
    if (!chunk)
        return std::nullopt;
    const std::uint64_t frames = framesOf(chunk);
    Mix_FreeChunk(chunk);
    return frames;
}

std::vector<EffectPlayback> recentEffects()
{
    std::lock_guard lock(historyMutex);
    std::vector<EffectPlayback> out;
    for (std::uint64_t i = recorded > history.size() ? recorded - history.size() : 0; i < recorded; ++i) {
        const Slot& slot = history[i % history.size()];
        EffectPlayback p;
        p.request = slot.request;
        p.requested = slot.requested;
        p.played = slot.played;
        p.frames = slot.frames;
        p.framesMixed = slot.framesMixed;
        p.stopped = slot.stopped;
        if (const auto first = slot.firstSound.load(); first >= 0)
            p.firstSound = std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(first));
        out.push_back(std::move(p));
    }
    return out;
}

} // namespace platform::audio
