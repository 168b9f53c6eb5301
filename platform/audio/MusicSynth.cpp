// The music: our own sequencer feeding FluidSynth's synthesizer, rendered into
// the mixer's music stream. Time is the frames rendered: an event sounds at the
// frame it was timed at, so the position follows what was heard, and a test
// renders a whole tune in a moment without a device.
//
// Threads: the GUI thread opens, plays, stops and seeks; the output's callback
// (or a test) renders. One mutex guards all the state and every synthesizer
// call. The GUI thread holds it only for short steps; the slow ones (loading
// the sound font, freeing an old track) run outside it.
#include "platform/audio/Module.h"

#include <fluidsynth.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <mutex>

namespace platform::audio {
namespace {

constexpr int kChannels = 2;
constexpr int kMidiChannels = 16;
// The synthesizer's output level (FluidSynth's own default is 0.2): the General MIDI font's
// tunes sit some 10 to 14 dB under the loudest part of the click effects, heard over them
// without covering them, their peaks under full scale. Each song may set its own level on top.
constexpr double kMusicGain = 0.8;

struct Synth {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    std::string font;
    int rate = 0;

    ~Synth()
    {
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
    }
};

// Lives as long as the process: at exit the output's thread may still render
// while static objects are destroyed.
struct State {
    std::mutex mutex;
    std::unique_ptr<Synth> current;
    std::shared_ptr<const MidiSong> song;
    std::size_t nextEvent = 0;
    std::int64_t position = 0;     // frames into the song
    bool isPlaying = false;
    bool chase = true;             // before playing on: reset the synthesizer, replay the settings up to here
    bool held = false;
    std::int64_t quietFrames = 0;  // rendered with no voice since the music stopped
    std::atomic<std::uint64_t> framesOut{0};
    std::atomic<std::uint64_t> framesHeard{0};
};
State& st = *new State;

void send(fluid_synth_t* s, const MidiSong& m, const MidiEvent& e)
{
    const int ch = e.status & 0x0F;
    switch (e.status & 0xF0) {
    case 0x80: fluid_synth_noteoff(s, ch, e.data1); break;
    case 0x90:
        if (e.data2) fluid_synth_noteon(s, ch, e.data1, e.data2);
        else fluid_synth_noteoff(s, ch, e.data1);
        break;
    case 0xA0: fluid_synth_key_pressure(s, ch, e.data1, e.data2); break;
    case 0xB0: fluid_synth_cc(s, ch, e.data1, e.data2); break;
    case 0xC0: fluid_synth_program_change(s, ch, e.data1); break;
    case 0xD0: fluid_synth_channel_pressure(s, ch, e.data1); break;
    case 0xE0: fluid_synth_pitch_bend(s, ch, e.data1 | (e.data2 << 7)); break;
    case 0xF0:
        fluid_synth_sysex(s, reinterpret_cast<const char*>(m.sysex.data() + e.sysexOffset), int(e.sysexLength),
                          nullptr, nullptr, nullptr, 0);
        break;
    }
}

bool isNote(const MidiEvent& e)
{
    const int kind = e.status & 0xF0;
    return kind == 0x80 || kind == 0x90 || kind == 0xA0;
}

void allNotesOff(fluid_synth_t* s)
{
    for (int ch = 0; ch < kMidiChannels; ++ch) fluid_synth_all_notes_off(s, ch);
}

// Settings as at power-on, then every setting the song made before the position.
void chaseLocked(fluid_synth_t* s)
{
    fluid_synth_system_reset(s);
    st.nextEvent = 0;
    while (st.nextEvent < st.song->events.size() && st.song->events[st.nextEvent].frame < st.position) {
        const MidiEvent& e = st.song->events[st.nextEvent++];
        if (!isNote(e)) send(s, *st.song, e);
    }
    st.chase = false;
}

// Renders `frames` into `out`, or, without `out`, moves the song on as far
// with nothing synthesized: no note starts, every other event is sent.
void renderLocked(std::int16_t* out, int frames)
{
    fluid_synth_t* s = st.current ? st.current->synth : nullptr;
    if (!s || (!st.isPlaying && st.quietFrames > st.current->rate)) {
        if (out) std::memset(out, 0, std::size_t(frames) * kChannels * sizeof(std::int16_t));
        if (s && !st.isPlaying) st.quietFrames += frames;
        return;
    }
    if (st.isPlaying && st.chase) chaseLocked(s);
    int done = 0;
    while (done < frames) {
        std::int64_t chunk = frames - done;
        if (st.isPlaying) {
            const auto& events = st.song->events;
            for (; st.nextEvent < events.size() && events[st.nextEvent].frame <= st.position; ++st.nextEvent)
                if (out || !isNote(events[st.nextEvent])) send(s, *st.song, events[st.nextEvent]);
            if (st.position >= st.song->lengthFrames) {
                // The end: the sequencer stops there, and nothing is left hanging.
                st.isPlaying = false;
                allNotesOff(s);
            } else {
                const std::int64_t until =
                    st.nextEvent < events.size() ? std::min(events[st.nextEvent].frame, st.song->lengthFrames) : st.song->lengthFrames;
                chunk = std::min(chunk, until - st.position);
            }
        }
        if (out) fluid_synth_write_s16(s, int(chunk), out, done * kChannels, kChannels, out, done * kChannels + 1, kChannels);
        if (st.isPlaying) st.position += chunk;
        done += int(chunk);
    }
    if (st.isPlaying || fluid_synth_get_active_voice_count(s) > 0) st.quietFrames = 0;
    else st.quietFrames += frames;
}

} // namespace

void renderMusicStream(void*, std::uint8_t* stream, int bytes)
{
    std::lock_guard lock(st.mutex);
    if (st.held || !st.current) return;
    const int frames = bytes / int(kChannels * sizeof(std::int16_t));
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    renderLocked(out, frames);
    st.framesOut += std::uint64_t(frames);
    std::uint64_t heard = 0;
    for (int i = 0; i < frames; ++i) heard += (out[2 * i] | out[2 * i + 1]) != 0;
    st.framesHeard += heard;
}

std::string defaultSoundFont()
{
    fluid_settings_t* settings = new_fluid_settings();
    if (!settings) return {};
    char* value = nullptr;
    std::string path;
    if (fluid_settings_dupstr(settings, "synth.default-soundfont", &value) == FLUID_OK && value) path = value;
    fluid_free(value);
    delete_fluid_settings(settings);
    return path;
}

std::string loadSynth(const std::vector<std::string>& candidates, int rate)
{
    {
        std::lock_guard lock(st.mutex);
        if (st.current && st.current->rate == rate) return st.current->font;
    }
    auto made = std::make_unique<Synth>();
    made->settings = new_fluid_settings();
    if (!made->settings) return {};
    fluid_settings_setnum(made->settings, "synth.sample-rate", rate);
    fluid_settings_setnum(made->settings, "synth.gain", kMusicGain);
    // Every call is made under our own mutex: FluidSynth's own lock would only cost time.
    fluid_settings_setint(made->settings, "synth.threadsafe-api", 0);
    made->synth = new_fluid_synth(made->settings);
    if (!made->synth) return {};
    for (const std::string& path : candidates) {
        std::error_code ec;
        if (path.empty() || !std::filesystem::is_regular_file(path, ec)) continue;
        if (fluid_synth_sfload(made->synth, path.c_str(), 1) != FLUID_FAILED) {
            made->font = path;
            break;
        }
    }
    if (made->font.empty()) return {};
    made->rate = rate;
    std::unique_ptr<Synth> old;
    std::lock_guard lock(st.mutex);
    old = std::move(st.current);
    st.current = std::move(made);
    st.chase = true;
    return st.current->font;
}

void unloadSynth()
{
    std::unique_ptr<Synth> old;
    std::lock_guard lock(st.mutex);
    old = std::move(st.current);
    st.isPlaying = false;
}

void setTrack(std::shared_ptr<const MidiSong> next)
{
    {
        std::lock_guard lock(st.mutex);
        std::swap(st.song, next);
        st.isPlaying = false;
        st.position = 0;
        st.nextEvent = 0;
        st.chase = true;
        if (st.current) {
            allNotesOff(st.current->synth);
            if (st.song) fluid_synth_set_gain(st.current->synth, float(kMusicGain * st.song->gain));
        }
    }
    // `next` now holds the old track, freed here outside the lock.
}

void play()
{
    std::lock_guard lock(st.mutex);
    if (st.song && st.current) st.isPlaying = true;
}

void stop()
{
    std::lock_guard lock(st.mutex);
    st.isPlaying = false;
    if (st.current) allNotesOff(st.current->synth);
}

void seek(std::int64_t frame)
{
    std::lock_guard lock(st.mutex);
    st.isPlaying = false;
    if (st.current) allNotesOff(st.current->synth);
    st.position = st.song ? std::clamp<std::int64_t>(frame, 0, st.song->lengthFrames) : 0;
    st.chase = true;
}

std::int64_t frame()
{
    std::lock_guard lock(st.mutex);
    return st.position;
}

bool playing()
{
    std::lock_guard lock(st.mutex);
    return st.isPlaying;
}

void holdMusic(bool on)
{
    std::lock_guard lock(st.mutex);
    st.held = on;
}

void renderMusic(std::int16_t* out, int frames)
{
    std::lock_guard lock(st.mutex);
    renderLocked(out, frames);
}

void skipMusic(int frames)
{
    std::lock_guard lock(st.mutex);
    renderLocked(nullptr, frames);
}

std::uint64_t musicFramesOut() { return st.framesOut; }
std::uint64_t musicFramesHeard() { return st.framesHeard; }

} // namespace platform::audio
