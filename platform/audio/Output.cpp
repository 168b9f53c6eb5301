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
#include <utility>

namespace platform::audio {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 512; // under 12 ms: a click is heard with it
// The music has a device of its own: no click waits for its buffer, and a larger one (93 ms)
// wakes the output an eighth as often; the tune starts and stops that much later, unheard as such.
constexpr int kMusicBufferFrames = 4096;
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
// Each stream's device is closed while nothing sounds in it; the rest stays ready.
bool effectsOpen = false;
bool musicOpen = false;
SDL_AudioDeviceID effectsDevice = 0;
SDL_AudioDeviceID musicDevice = 0;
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

bool openEffectsDevice()
{
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr, 0) != 0)
        return false;
    // The mixer does not tell its device: it is the one of ours that plays and is not the music's.
    effectsDevice = 0;
    for (SDL_AudioDeviceID id = 1; id <= kMaxDeviceId && !effectsDevice; ++id)
        if (id != musicDevice && SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) effectsDevice = id;
    return true;
}

void closeEffectsDevice()
{
    Mix_HaltChannel(-1);
    Mix_FreeChunk(current);
    current = nullptr;
    Mix_CloseAudio();
    effectsDevice = 0;
}

void renderMusicDevice(void*, Uint8* stream, int bytes) { renderMusicStream(nullptr, stream, bytes); }

bool openMusicDevice()
{
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = kChannels;
    want.samples = kMusicBufferFrames;
    want.callback = renderMusicDevice;
    // No format changes allowed: SDL converts for the device, the synthesizer renders at kRate.
    musicDevice = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (!musicDevice) return false;
    SDL_PauseAudioDevice(musicDevice, 0);
    return true;
}

void closeMusicDevice()
{
    if (musicDevice) SDL_CloseAudioDevice(musicDevice);
    musicDevice = 0;
}

bool& isOpen(AudioStream stream) { return stream == AudioStream::Music ? musicOpen : effectsOpen; }

bool openDevice(AudioStream stream) { return stream == AudioStream::Music ? openMusicDevice() : openEffectsDevice(); }

void closeDevice(AudioStream stream)
{
    if (stream == AudioStream::Music) closeMusicDevice();
    else closeEffectsDevice();
}

// A sound server that went away leaves SDL's connection to it dead: only SDL's audio anew,
// connecting again, can open a device on the server that has come back (or on another). The
// other stream's device goes with it and is opened again too.
bool reconnect(AudioStream stream)
{
    for (AudioStream s : {AudioStream::Effects, AudioStream::Music})
        if (isOpen(s)) closeDevice(s);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    isOpen(stream) = true;
    for (AudioStream s : {AudioStream::Effects, AudioStream::Music})
        if (isOpen(s)) isOpen(s) = ok && openDevice(s);
    SDL_TLSCleanup();
    return isOpen(stream);
}

} // namespace

std::mutex& sdlDevicesMutex()
{
    static std::mutex& mutex = *new std::mutex;  // never destroyed: the output may close at exit
    return mutex;
}

bool openOutput(AudioOutputFormat* out)
{
    std::lock_guard devices(sdlDevicesMutex());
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
    if (!openEffectsDevice()) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_TLSCleanup();
        return false;
    }
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    *out = AudioOutputFormat{rate, channels, int(SDL_AUDIO_BITSIZE(format)), kBufferFrames};
    opened = true;
    effectsOpen = true;
    return true;
}

void suspendOutput(AudioStream stream)
{
    std::lock_guard devices(sdlDevicesMutex());
    if (!opened || !isOpen(stream))
        return;
    closeDevice(stream);
    isOpen(stream) = false;
}

bool resumeOutput(AudioStream stream)
{
    std::lock_guard devices(sdlDevicesMutex());
    if (!opened)
        return false;
    if (isOpen(stream))
        return true;
    if (openDevice(stream))
        return isOpen(stream) = true;
    return reconnect(stream);
}

bool outputLost()
{
    // A device stops for good when its server or card goes away; SDL then only feeds it silence.
    const auto stopped = [](bool open, SDL_AudioDeviceID id) {
        return open && id && SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_PLAYING;
    };
    return opened && (stopped(effectsOpen, effectsDevice) || stopped(musicOpen, musicDevice));
}

bool outputBusy(AudioStream stream)
{
    if (!opened)
        return false;
    if (stream == AudioStream::Effects)
        return effectsOpen && Mix_Playing(kEffectChannel);
    // A stopped tune still rings for a while (releases, reverb): that is sound too.
    static std::uint64_t heardBefore = 0;
    const std::uint64_t heard = musicFramesHeard();
    const bool ringing = heard != heardBefore;
    heardBefore = heard;
    return ringing || playing();
}

void closeOutput()
{
    std::lock_guard devices(sdlDevicesMutex());
    if (!opened)
        return;
    opened = false;
    for (AudioStream s : {AudioStream::Effects, AudioStream::Music})
        if (std::exchange(isOpen(s), false)) closeDevice(s);
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_TLSCleanup();
}

void playEffect(std::uint64_t request, const std::string& path, const std::string& fallback)
{
    if (!resumeOutput(AudioStream::Effects))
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
