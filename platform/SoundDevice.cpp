// Effects on one channel of SDL_mixer; the mixer's music stream stays free for
// the background music. Each play decodes its file again and keeps only the
// last effect's samples, which are freed only once the channel has stopped.
#include "platform/SoundDevice.h"

#include "platform/SdlLibrary.h"
#include "platform/WaveLimit.h"

#include <array>
#include <atomic>
#include <chrono>
#include <limits>
#include <mutex>

namespace platform::sounddevice {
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
std::mutex historyMutex;
std::array<Slot, 8> history;
std::uint64_t recorded = 0;

Mix_Chunk* current = nullptr;
const SdlLibrary* sdl = nullptr;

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
    return sdl->LoadWAV_RW(sdl->RWFromConstMem(bytes.data(), int(bytes.size())), 1);
}

Mix_Chunk* load(const std::string& path)
{
    std::optional<std::vector<unsigned char>> bytes = readEffectFile(path);
    return bytes ? decode(std::move(*bytes)) : nullptr;
}

} // namespace

std::optional<AudioOutputFormat> open()
{
    sdl = sdlLibrary();
    if (!sdl)
        return std::nullopt;
    // SDL must not take SIGINT and SIGTERM away from the program.
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl->SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Talvero");
    if (sdl->InitSubSystem(SDL_INIT_AUDIO) != 0) {
        sdl->TLSCleanup(); // SDL keeps its error text per thread, and this thread is not SDL's
        return std::nullopt;
    }
    // No format changes allowed: SDL converts for the device, the mixer always sees this one.
    if (sdl->OpenAudioDevice(kRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr, 0) != 0) {
        sdl->QuitSubSystem(SDL_INIT_AUDIO);
        sdl->TLSCleanup();
        return std::nullopt;
    }
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    sdl->QuerySpec(&rate, &format, &channels);
    return AudioOutputFormat{rate, channels, int(SDL_AUDIO_BITSIZE(format)), kBufferFrames};
}

void close()
{
    if (!sdl)
        return;
    sdl->HaltChannel(-1);
    sdl->FreeChunk(current);
    current = nullptr;
    sdl->CloseAudio();
    sdl->Quit();
    sdl->QuitSubSystem(SDL_INIT_AUDIO);
    sdl->TLSCleanup();
}

void play(std::uint64_t request, const std::string& path, const std::string& fallback)
{
    // Halting waits for the mixer callback, so the old samples are free to go after it.
    sdl->HaltChannel(kEffectChannel);
    sdl->UnregisterAllEffects(kEffectChannel);
    sdl->FreeChunk(current);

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
    if (!sdl->RegisterEffect(kEffectChannel, tap, tapDone, &slot))
        slot.stopped = true; // plays unwatched
    if (sdl->PlayChannelTimed(kEffectChannel, current, 0, -1) < 0)
        sdl->UnregisterAllEffects(kEffectChannel);
}

std::optional<std::uint64_t> decodedFrames(const unsigned char* data, std::size_t size)
{
    Mix_Chunk* chunk = decode(std::vector<unsigned char>(data, data + size));
    if (!chunk)
        return std::nullopt;
    const std::uint64_t frames = framesOf(chunk);
    sdl->FreeChunk(chunk);
    return frames;
}

std::vector<EffectPlayback> recent()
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

} // namespace platform::sounddevice
