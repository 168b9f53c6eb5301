// The output: SDL_mixer on the desktop's default device. Effects take one
// channel; the music has a device of its own, rendered by the music's module (MusicSynth.cpp)
// once it is loaded. Each effect
// decodes its file again and keeps only the last effect's samples, which are
// freed only once the channel has stopped. An effect file reaches no decoder of
// SDL_mixer's: it is checked and rebuilt as a wave file (WaveLimit.h), decoded by
// SDL's wave reader alone, converted here and handed to the mixer as samples.
#include "platform/audio/module/Module.h"

#include "platform/services/FileRead.h"
#include "platform/audio/MixLimit.h"
#include "platform/formats/WaveLimit.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <limits>
#include <memory>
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
constexpr std::size_t kOutputFrameBytes = kChannels * sizeof(Sint16);

// One request taken up. While it sounds the audio thread updates the atomics.
struct Slot {
    std::uint64_t request = 0;
    std::string requested;
    std::string played;
    std::uint64_t frames = 0;
    std::atomic<std::uint64_t> framesMixed{0};
    std::atomic<bool> stopped{true};
    std::atomic<std::chrono::steady_clock::rep> firstSound{-1};
    MixLimiter limiter;  // audio thread only
};

// The last few requests, for tests. A slot is reused only long after its
// sound was halted, so the audio thread never sees a slot being rewritten.
// Never destroyed: the mixer's thread may still reach a slot while static objects die at exit.
std::mutex& historyMutex = *new std::mutex;
std::array<Slot, 8>& history = *new std::array<Slot, 8>;
std::uint64_t recorded = 0;

// Samples in the output's format, 16-bit stereo.
struct Samples {
    std::unique_ptr<Uint8[]> bytes;
    std::size_t size = 0;
};

// A decoded effect: the mixer's chunk and the samples it points into (none when the mixer
// decoded the chunk itself and owns them).
struct Sound {
    Mix_Chunk* chunk = nullptr;
    Samples samples;
};

void freeSound(Sound& sound)
{
    Mix_FreeChunk(sound.chunk);
    sound = {};
}

// Never destroyed either: its samples may be sounding while static objects die at exit.
Sound& current = *new Sound;
bool opened = false;
// Each stream's device is closed while nothing sounds in it; the rest stays ready.
bool effectsOpen = false;
bool musicOpen = false;
SDL_AudioDeviceID effectsDevice = 0;
SDL_AudioDeviceID musicDevice = 0;
constexpr SDL_AudioDeviceID kMaxDeviceId = 16;

// The music plays on a device of its own, so the server, not our mixer, adds an effect to it.
// The loudest sample of each of the music's last few buffers stands for what an effect may meet:
// they span more than the two devices' buffering apart, so the effect is kept under the ceiling
// beside whatever the music sounds just then.
constexpr std::size_t kMusicPeakBuffers = 4;
std::array<std::atomic<int>, kMusicPeakBuffers> musicPeaks{};
std::atomic<std::size_t> musicPeakNext{0};

void noteMusicPeak(const Sint16* samples, int count)
{
    int peak = 0;
    for (int i = 0; i < count; ++i)
        peak = std::max(peak, std::abs(int(samples[i])));
    musicPeaks[musicPeakNext.fetch_add(1, std::memory_order_relaxed) % kMusicPeakBuffers].store(
        peak, std::memory_order_relaxed);
}

void forgetMusicPeaks()
{
    for (auto& peak : musicPeaks)
        peak.store(0, std::memory_order_relaxed);
}

int recentMusicPeak()
{
    int peak = 0;
    for (const auto& p : musicPeaks)
        peak = std::max(peak, p.load(std::memory_order_relaxed));
    return peak;
}

// Sees the effect's samples in the mixer callback, as they go into the device's buffer, after the
// limiter has made room for them over the music. The effect plays once, so its samples always
// start at the buffer's start.
void tap(int, void* stream, int length, void* udata)
{
    auto* slot = static_cast<Slot*>(udata);
    auto* samples = static_cast<Sint16*>(stream);
    const int count = length / int(sizeof(Sint16));
    if (const int musicPeak = recentMusicPeak())
        slot->limiter.limitUnder(musicPeak, samples, count / kChannels, kChannels);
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
    slot.limiter = MixLimiter{};
    return slot;
}

std::uint64_t framesOf(const Sound& sound)
{
    return sound.chunk ? sound.chunk->alen / kOutputFrameBytes : 0;
}

// At the output's rate, samples are converted in one go, in one buffer: their frames stay as
// they are and the buffer, at most half a minute of them, stays within kMaxEffectDecodedBytes.
// Nothing when they need resampling or more room.
std::optional<Samples> convertAtOutputRate(const SDL_AudioSpec& source, const Uint8* data, Uint32 length)
{
    SDL_AudioCVT cvt;
    if (source.freq != kRate || SDL_BuildAudioCVT(&cvt, source.format, source.channels, source.freq, AUDIO_S16SYS, kChannels, kRate) < 0)
        return std::nullopt;
    const Uint32 frame = SDL_AUDIO_BITSIZE(source.format) / 8 * source.channels;
    const Uint32 frames = std::min<Uint32>(length / frame, kMaxEffectFrames);
    const std::uint64_t room =
        std::max(std::uint64_t(frames) * frame * std::uint64_t(std::max(cvt.len_mult, 1)), std::uint64_t(frames) * kOutputFrameBytes);
    if (room > kMaxEffectDecodedBytes)
        return std::nullopt;
    Samples out{std::make_unique_for_overwrite<Uint8[]>(std::size_t(room)), std::size_t(frames) * kOutputFrameBytes};
    std::memcpy(out.bytes.get(), data, std::size_t(frames) * frame);
    cvt.buf = out.bytes.get();
    cvt.len = int(frames * frame);
    if (cvt.needed && (SDL_ConvertAudio(&cvt) < 0 || std::size_t(cvt.len_cvt) != out.size))
        return std::nullopt;
    return out;
}

// Decoded samples resampled to the output's format a piece at a time, so that no conversion
// buffer grows with the sound; as long as they last at the output's rate, at most
// kMaxEffectFrames. Nothing when SDL cannot convert them.
std::optional<Samples> resampleToOutputFormat(const SDL_AudioSpec& source, const Uint8* data, Uint32 length)
{
    constexpr Uint32 kPiece = 64 * 1024;
    // The resampler keeps back the last few frames it was given until more come.
    constexpr Uint32 kTailFrames = 1024;
    SDL_AudioStream* stream = SDL_NewAudioStream(source.format, source.channels, source.freq, AUDIO_S16SYS, kChannels, kRate);
    if (!stream)
        return std::nullopt;
    const Uint32 frame = SDL_AUDIO_BITSIZE(source.format) / 8 * source.channels;
    const Uint32 frames = length / frame;
    const std::size_t capacity =
        std::min<std::uint64_t>((std::uint64_t(frames) * kRate + unsigned(source.freq) - 1) / unsigned(source.freq), kMaxEffectFrames) * kOutputFrameBytes;
    Samples out{std::make_unique_for_overwrite<Uint8[]>(capacity), 0};
    bool ok = true;
    const auto drain = [&] {
        for (int ready; ok && out.size < capacity && (ready = SDL_AudioStreamAvailable(stream)) > 0;) {
            const int got = SDL_AudioStreamGet(stream, out.bytes.get() + out.size, int(std::min(std::size_t(ready), capacity - out.size)));
            ok = got > 0;
            out.size += std::size_t(std::max(got, 0));
        }
    };
    const auto put = [&](const Uint8* bytes, Uint32 count) {
        ok = ok && SDL_AudioStreamPut(stream, bytes, int(count)) == 0;
        drain();
    };
    const Uint32 piece = kPiece - kPiece % frame;
    for (Uint32 at = 0; ok && at < frames * frame && out.size < capacity; at += piece)
        put(data + at, std::min(piece, frames * frame - at));
    const std::vector<Uint8> tail(std::size_t(kTailFrames) * frame, source.silence);
    put(tail.data(), Uint32(tail.size()));
    ok = ok && SDL_AudioStreamFlush(stream) == 0;
    drain();
    SDL_FreeAudioStream(stream);
    if (!ok)
        return std::nullopt;
    out.size -= out.size % kOutputFrameBytes;
    return out;
}

// An effect file's bytes decoded, as far as it plays; nothing when it cannot be played.
Sound decodeWave(const std::vector<unsigned char>& file)
{
    WaveShape shape;
    const std::optional<std::vector<unsigned char>> wave = checkedWaveFile(file, kMaxEffectSeconds, &shape);
    if (!wave || wave->size() > std::size_t(std::numeric_limits<int>::max()))
        return {};
    SDL_AudioSpec source;
    Uint8* decoded = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wave->data(), int(wave->size())), 1, &source, &decoded, &length))
        return {};
    // What was checked is what was decoded, or it does not play; so too when nothing was (a
    // last block cut short may be dropped).
    std::optional<Samples> samples;
    const Uint32 frame = SDL_AUDIO_BITSIZE(source.format) / 8 * source.channels;
    if (source.freq == int(shape.rate) && source.channels == shape.channels && length <= shape.decodedBytes &&
        frame > 0 && length >= frame) {
        samples = convertAtOutputRate(source, decoded, length);
        if (!samples)
            samples = resampleToOutputFormat(source, decoded, length);
    }
    SDL_FreeWAV(decoded);
    if (!samples)
        return {};
    Sound sound;
    sound.samples = std::move(*samples);
    sound.chunk = Mix_QuickLoad_RAW(sound.samples.bytes.get(), Uint32(sound.samples.size));
    if (!sound.chunk)
        return {};
    return sound;
}

Sound load(const std::string& path)
{
    try {
        return decodeWave(readFileWhole(path, kMaxEffectFileBytes));
    } catch (const EFOpenError&) {
        return {};
    }
}

// The desktop's own sound theme is Ogg Vorbis: the system's default sound alone may be one,
// and only then does SDL_mixer decode it itself.
Sound loadDefault(const std::string& path)
{
    try {
        std::vector<unsigned char> file = readFileWhole(path, kMaxEffectFileBytes);
        if (file.size() < 4 || std::memcmp(file.data(), "OggS", 4) != 0)
            return decodeWave(file);
        Sound sound;
        sound.chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), int(file.size())), 1);
        return sound;
    } catch (const EFOpenError&) {
        return {};
    }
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
    freeSound(current);
    Mix_CloseAudio();
    effectsDevice = 0;
}

// The music's module, loaded with the first tune; read by the music device's callback.
std::atomic<const MusicModule*> music{nullptr};

void renderMusicDevice(void*, Uint8* stream, int bytes)
{
    if (const MusicModule* m = music.load(std::memory_order_acquire))
        m->renderMusicStream(nullptr, stream, bytes);
    else
        std::memset(stream, 0, std::size_t(bytes));
    noteMusicPeak(reinterpret_cast<const Sint16*>(stream), bytes / int(sizeof(Sint16)));
}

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
    forgetMusicPeaks();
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

std::mutex& devicesMutex()
{
    return sdlDevicesMutex();
}

void setMusic(const MusicModule* m)
{
    music.store(m, std::memory_order_release);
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
    *out = AudioOutputFormat{rate, channels, SDL_AUDIO_BITSIZE(format), kBufferFrames};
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
    const MusicModule* m = music.load(std::memory_order_acquire);
    if (!m)
        return false;
    // A stopped tune still rings for a while (releases, reverb): that is sound too.
    static std::uint64_t heardBefore = 0;
    const std::uint64_t heard = m->musicFramesHeard();
    const bool ringing = heard != heardBefore;
    heardBefore = heard;
    return ringing || m->playing();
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
    freeSound(current);

    std::string played = path;
    current = load(path);
    if (!current.chunk && !fallback.empty()) {
        played = fallback;
        current = loadDefault(fallback);
    }
    if (!current.chunk)
        played.clear();
    Slot& slot = record(request, path, played, framesOf(current));
    if (!current.chunk)
        return;
    if (!Mix_RegisterEffect(kEffectChannel, tap, tapDone, &slot))
        slot.stopped = true; // plays unwatched
    if (Mix_PlayChannelTimed(kEffectChannel, current.chunk, 0, -1) < 0)
        Mix_UnregisterAllEffects(kEffectChannel);
}

std::optional<std::uint64_t> decodedFrames(const unsigned char* data, std::size_t size)
{
    Sound sound = decodeWave(std::vector<unsigned char>(data, data + size));
    if (!sound.chunk)
        return std::nullopt;
    const std::uint64_t frames = framesOf(sound);
    freeSound(sound);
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
