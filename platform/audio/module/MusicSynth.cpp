// The music: our own sequencer feeding FluidSynth's synthesizer, rendered into
// the mixer's music stream. Time is the frames rendered: an event sounds at the
// frame it was timed at, so the position follows what was heard, and a test
// renders a whole tune in a moment without a device.
//
// Threads: the GUI thread opens, plays, stops, seeks and reads the position; the
// output's callback (or a test) renders. They meet only in a mailbox held for a
// few copies: the GUI leaves what it wants there, the renderer takes it at the
// start of a buffer and leaves where it is at the end. So the GUI thread never
// waits for the synthesizer, however costly a buffer is. Only a change of the
// synthesizer itself (loading, unloading) or of the track waits for the buffer
// being rendered.
//
// The font's samples load on demand, preset by preset. FluidSynth would load a preset's
// samples when a channel selects it and free them when none does, which in the output's
// callback would mean reading the font file and freeing memory mid-buffer. So the presets a
// track can select are pinned, kept loaded for as long as the synthesizer lives, before it
// renders the track: as the synthesizer loads, for the track open then, or as a track opens.
//
// Each buffer has a budget of event work (kMusicEventWorkPerBuffer): what is due
// beyond it waits for the next buffer, and the song waits with it. A costly tune
// sounds late; no buffer costs more than its budget and the synthesizer's voices.
#include "platform/audio/module/FontCheck.h"
#include "platform/audio/module/FontSamples.h"
#include "platform/audio/module/Module.h"

#include <fluidsynth.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <cmath>
#include <mutex>
#include <optional>
#include <utility>

namespace platform::audio {
namespace {

constexpr int kChannels = 2;
constexpr int kMidiChannels = 16;
// The synthesizer's output level (FluidSynth's own default is 0.2): the General MIDI font's
// tunes sit some 10 to 14 dB under the loudest part of the click effects, heard over them
// without covering them, their peaks under full scale. Each song may set its own level on top.
constexpr double kMusicGain = 0.8;
// Voices sounding at once (FluidSynth's default is 256): the busiest of our tunes sounds 56 with
// the General MIDI font, and every voice the synthesizer keeps costs memory, sounding or not.
constexpr int kPolyphony = 64;
constexpr int kSysexWork = kMusicSysexWork;
constexpr int kChannelModeWork = kMusicChannelModeWork;
// Events merely passed over (notes while skipping, resets that a later one makes moot) cost
// nearly nothing, but are counted too: this many per unit of work.
constexpr int kScansPerWork = 64;
// How far past a reset we look for the same reset again, among the events due with it.
constexpr std::size_t kResetLookAhead = 64;
// The program, bank and system messages of a track are followed one by one to find the presets it
// selects (a few microseconds each, a reset some 25). A track with more pins the whole font.
constexpr std::size_t kMaxPresetEvents = 1024;

struct Synth {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    std::string font;
    int rate = 0;
    std::weak_ptr<const MidiSong> pinnedFor;  // the last track whose presets were pinned

    ~Synth()
    {
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
    }
};

// What the GUI asked for since the renderer last looked; each field the latest wish.
struct Command {
    bool newSong = false;
    std::shared_ptr<const MidiSong> song;
    std::optional<std::int64_t> position;
    std::optional<bool> playing;
    bool notesOff = false;
};

struct Where {
    std::int64_t position = 0;
    bool playing = false;
};

struct Mailbox {
    std::mutex mutex;
    Command pending;
    Where published;                        // as the renderer last left it
    std::shared_ptr<const MidiSong> song;   // the GUI's track, taken up or not
    bool synthReady = false;

    // Where the music is once the renderer has done what is pending.
    Where viewLocked() const
    {
        Where w = published;
        if (pending.newSong) w = {};
        if (pending.position) w.position = *pending.position;
        if (pending.playing) w.playing = *pending.playing;
        return w;
    }
};

// The renderer's own state. Lives as long as the process: at exit the output's
// thread may still render while static objects are destroyed.
struct State {
    std::mutex mutex;
    std::unique_ptr<Synth> current;
    std::shared_ptr<const MidiSong> song;
    std::size_t nextEvent = 0;
    std::int64_t position = 0;     // frames into the song
    bool isPlaying = false;
    bool chase = true;             // before playing on: reset the synthesizer, replay the settings up to here
    bool chaseStarted = false;
    bool held = false;
    std::int64_t quietFrames = 0;  // rendered with no voice since the music stopped
    std::atomic<std::uint64_t> framesOut{0};
    std::atomic<std::uint64_t> framesHeard{0};
    MusicStats stats;
    SoundFontProblem fontProblem;  // of the last load that found no font
};
State& st = *new State;
Mailbox& mail = *new Mailbox;

// What one render may still spend.
struct Budget {
    int work;
    int scans;
    int spent = 0;
    explicit Budget(int frames)
        : work(std::max(kSysexWork, int(std::int64_t(kMusicEventWorkPerBuffer) * frames / kMusicBudgetFrames))),
          scans(work * kScansPerWork)
    {
    }
    bool scan()
    {
        if (scans == 0) return false;
        --scans;
        return true;
    }
    bool take(int w)
    {
        if (work < w) return false;
        work -= w;
        spent += w;
        return true;
    }
};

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

int workOf(const MidiEvent& e)
{
    if (e.status == 0xF0) return kSysexWork;
    if ((e.status & 0xF0) == 0xB0 && e.data1 >= 120) return kChannelModeWork;
    return 1;
}

bool isNote(const MidiEvent& e)
{
    const int kind = e.status & 0xF0;
    return kind == 0x80 || kind == 0x90 || kind == 0xA0;
}

// GM System On / Off, GM2 On, GS Reset, XG System On: each sets the whole synthesizer anew.
bool isReset(const MidiSong& m, const MidiEvent& e)
{
    if (e.status != 0xF0) return false;
    const std::uint8_t* p = m.sysex.data() + e.sysexOffset;
    const std::uint32_t n = e.sysexLength;
    if (n == 4 && p[0] == 0x7E && p[2] == 0x09 && p[3] >= 1 && p[3] <= 3) return true;
    if (n == 9 && p[0] == 0x41 && p[2] == 0x42 && p[3] == 0x12 && p[4] == 0x40 && p[5] == 0 && p[6] == 0x7F) return true;
    return n == 7 && p[0] == 0x43 && (p[1] & 0xF0) == 0x10 && p[2] == 0x4C && p[3] == 0 && p[4] == 0 && p[5] == 0x7E &&
           p[6] == 0;
}

// A reset that the same reset repeats among the resets right after it, due by `until`: sending
// only the later one leaves the synthesizer as sending both would.
bool moot(const MidiSong& m, std::size_t i, std::int64_t until)
{
    const MidiEvent& e = m.events[i];
    if (!isReset(m, e)) return false;
    const std::size_t last = std::min(m.events.size(), i + 1 + kResetLookAhead);
    for (std::size_t j = i + 1; j < last; ++j) {
        const MidiEvent& f = m.events[j];
        if (f.frame > until || !isReset(m, f)) return false;
        if (f.sysexLength == e.sysexLength &&
            std::memcmp(m.sysex.data() + f.sysexOffset, m.sysex.data() + e.sysexOffset, e.sysexLength) == 0)
            return true;
    }
    return false;
}

// Sends the events due by `until` (all of them, or all but the notes), within the budget;
// false when some are left for the next buffer.
bool sendDue(fluid_synth_t* s, Budget& budget, std::int64_t until, bool notes, bool inclusive)
{
    const MidiSong& m = *st.song;
    for (; st.nextEvent < m.events.size(); ++st.nextEvent) {
        const MidiEvent& e = m.events[st.nextEvent];
        if (inclusive ? e.frame > until : e.frame >= until) return true;
        if (!budget.scan()) return false;
        if (!notes && isNote(e)) continue;
        if (moot(m, st.nextEvent, inclusive ? until : until - 1)) {
            ++st.stats.eventsCoalesced;
            continue;
        }
        if (!budget.take(workOf(e))) return false;
        send(s, m, e);
        ++st.stats.eventsSent;
    }
    return true;
}

// Pins the preset `ch` has selected, loading its samples if they are not yet.
void pinSelected(fluid_synth_t* s, int ch)
{
    fluid_preset_t* p = fluid_synth_get_channel_preset(s, ch);
    if (p)
        fluid_synth_pin_preset(s, fluid_sfont_get_id(fluid_preset_get_sfont(p)), fluid_preset_get_banknum(p),
                               fluid_preset_get_num(p));
}

bool selectsPreset(const MidiEvent& e)
{
    const int kind = e.status & 0xF0;
    return kind == 0xC0 || e.status == 0xF0 || (kind == 0xB0 && (e.data1 == 0 || e.data1 == 32));
}

// Pins every preset `song` can select, as FluidSynth chooses them (banks, drum channels, fallbacks
// for presets the font lacks): from a reset, its program, bank and system messages are sent in
// their order, each channel's preset pinned after each. Any play of the song starts from that same
// reset, so it selects no other. Leaves the synthesizer reset.
void pinPresets(Synth& synth, const std::shared_ptr<const MidiSong>& song)
{
    if (!song || (!synth.pinnedFor.owner_before(song) && !song.owner_before(synth.pinnedFor))) return;
    fluid_synth_t* s = synth.synth;
    const auto& events = song->events;
    if (std::size_t(std::count_if(events.begin(), events.end(), selectsPreset)) > kMaxPresetEvents) {
        for (int i = 0, n = fluid_synth_sfcount(s); i < n; ++i) {
            fluid_sfont_t* font = fluid_synth_get_sfont(s, static_cast<unsigned>(i));
            fluid_sfont_iteration_start(font);
            while (fluid_preset_t* p = fluid_sfont_iteration_next(font))
                fluid_synth_pin_preset(s, fluid_sfont_get_id(font), fluid_preset_get_banknum(p), fluid_preset_get_num(p));
        }
    } else {
        fluid_synth_system_reset(s);
        for (int ch = 0; ch < kMidiChannels; ++ch) pinSelected(s, ch);
        for (const MidiEvent& e : events) {
            if (!selectsPreset(e)) continue;
            send(s, *song, e);
            if (e.status == 0xF0)
                for (int ch = 0; ch < kMidiChannels; ++ch) pinSelected(s, ch);
            else if ((e.status & 0xF0) == 0xC0)
                pinSelected(s, e.status & 0x0F);
        }
    }
    fluid_synth_system_reset(s);
    synth.pinnedFor = song;
}

// The GUI's track, taken up by the renderer or not.
std::shared_ptr<const MidiSong> openTrack()
{
    std::lock_guard lock(mail.mutex);
    return mail.song;
}

fluid_settings_t* newSettings()
{
    std::lock_guard devices(sdlDevicesMutex());
    return new_fluid_settings();
}

void allNotesOff(fluid_synth_t* s)
{
    for (int ch = 0; ch < kMidiChannels; ++ch) fluid_synth_all_notes_off(s, ch);
}

// Settings as at power-on, then every setting the song made before the position; false while
// some are left for the next buffer.
bool chaseLocked(fluid_synth_t* s, Budget& budget)
{
    if (!st.chaseStarted) {
        budget.take(kSysexWork);
        fluid_synth_system_reset(s);
        st.nextEvent = 0;
        st.chaseStarted = true;
    }
    if (!sendDue(s, budget, st.position, false, false)) return false;
    st.chase = false;
    st.chaseStarted = false;
    return true;
}

// What the GUI asked for, taken from the mailbox and done.
void takeCommandsLocked()
{
    Command c;
    {
        std::lock_guard lock(mail.mutex);
        mail.published = mail.viewLocked();
        c = std::exchange(mail.pending, Command{});
    }
    fluid_synth_t* s = st.current ? st.current->synth : nullptr;
    if (c.notesOff && s) allNotesOff(s);
    if (c.newSong) {
        std::swap(st.song, c.song);
        if (s && st.song) fluid_synth_set_gain(s, float(kMusicGain * st.song->gain));
        st.position = 0;
        st.isPlaying = false;
        st.nextEvent = 0;
        st.chase = true;
        st.chaseStarted = false;
    }
    if (c.position) {
        st.position = *c.position;
        st.chase = true;
        st.chaseStarted = false;
    }
    if (c.playing) {
        const bool was = st.isPlaying;
        st.isPlaying = *c.playing && st.song && st.current;
        st.stats.starts += st.isPlaying && !was;
    }
    // `c` holds the old track, if any: freed here, after the mailbox is free again.
}

void publishLocked()
{
    std::lock_guard lock(mail.mutex);
    mail.published = {st.position, st.isPlaying};
}

// Renders `frames` into `out`, or, without `out`, moves the song on as far
// with nothing synthesized: no note starts, every other event is sent.
void renderLocked(std::int16_t* out, int frames)
{
    takeCommandsLocked();
    fluid_synth_t* s = st.current ? st.current->synth : nullptr;
    if (!s || (!st.isPlaying && st.quietFrames > st.current->rate)) {
        if (out) std::memset(out, 0, std::size_t(frames) * kChannels * sizeof(std::int16_t));
        if (s && !st.isPlaying) st.quietFrames += frames;
        publishLocked();
        return;
    }
    Budget budget(frames);
    bool onTime = !(st.isPlaying && st.chase) || chaseLocked(s, budget);
    int done = 0;
    while (done < frames) {
        std::int64_t chunk = frames - done;
        if (st.isPlaying && onTime) {
            const auto& events = st.song->events;
            onTime = sendDue(s, budget, st.position, out != nullptr, true);
            if (!onTime) {
                // Late: the rest of the buffer sounds what is playing, and the song waits.
            } else if (st.position >= st.song->lengthFrames) {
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
        if (st.isPlaying && onTime) st.position += chunk;
        done += int(chunk);
    }
    st.stats.peakWork = std::max(st.stats.peakWork, budget.spent);
    if (!onTime) ++st.stats.lateRenders;
    if (st.isPlaying || fluid_synth_get_active_voice_count(s) > 0) st.quietFrames = 0;
    else st.quietFrames += frames;
    publishLocked();
}

} // namespace

void renderMusicStream(void*, std::uint8_t* stream, int bytes)
{
    std::lock_guard lock(st.mutex);
    if (st.held || !st.current) {
        std::memset(stream, 0, std::size_t(bytes));
        return;
    }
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
    fluid_settings_t* settings = newSettings();
    if (!settings) return {};
    char* value = nullptr;
    std::string path;
    if (fluid_settings_dupstr(settings, "synth.default-soundfont", &value) == FLUID_OK && value) path = value;
    fluid_free(value);
    delete_fluid_settings(settings);
    return path;
}

namespace {

// A font whose tables hold together can still play nothing (generators that silence every zone):
// its first preset, mostly the piano, must sound a note. Its samples load for the note and are
// freed with the reset, unless a track pins them.
constexpr int kProbeFrames = 512;
constexpr int kProbeBuffers = 8;
constexpr float kProbeHeard = 1e-3f;  // -60 dBFS

bool soundsANote(fluid_synth_t* s, int fontId)
{
    fluid_sfont_t* font = fluid_synth_get_sfont_by_id(s, fontId);
    if (!font) return false;
    fluid_sfont_iteration_start(font);
    fluid_preset_t* preset = fluid_sfont_iteration_next(font);
    if (!preset) return false;
    float peak = 0;
    if (fluid_synth_program_select(s, 0, fontId, fluid_preset_get_banknum(preset), fluid_preset_get_num(preset)) == FLUID_OK &&
        fluid_synth_noteon(s, 0, 60, 100) == FLUID_OK) {
        float left[kProbeFrames], right[kProbeFrames];
        for (int i = 0; i < kProbeBuffers && peak < kProbeHeard; ++i) {
            if (fluid_synth_write_float(s, kProbeFrames, left, 0, 1, right, 0, 1) != FLUID_OK) break;
            for (int f = 0; f < kProbeFrames; ++f) peak = std::max({peak, std::abs(left[f]), std::abs(right[f])});
        }
    }
    fluid_synth_system_reset(s);
    return peak >= kProbeHeard;
}

} // namespace

SoundFontProblem soundFontProblem()
{
    std::lock_guard lock(st.mutex);
    return st.fontProblem;
}

std::string loadSynth(const std::vector<std::string>& candidates, int rate)
{
    {
        std::lock_guard lock(st.mutex);
        if (st.current && st.current->rate == rate) return st.current->font;
    }
    auto made = std::make_unique<Synth>();
    made->settings = newSettings();
    if (!made->settings) return {};
    fluid_settings_setnum(made->settings, "synth.sample-rate", rate);
    fluid_settings_setnum(made->settings, "synth.gain", kMusicGain);
    fluid_settings_setint(made->settings, "synth.polyphony", kPolyphony);
    fluid_settings_setint(made->settings, "synth.dynamic-sample-loading", 1);
    // Every call is made under our own mutex: FluidSynth's own lock would only cost time.
    fluid_settings_setint(made->settings, "synth.threadsafe-api", 0);
    made->synth = new_fluid_synth(made->settings);
    if (!made->synth) return {};
    // Tried before FluidSynth's own, which the synthesizer frees with it.
    if (fluid_sfloader_t* loader = newFontSamplesLoader(made->settings)) fluid_synth_add_sfloader(made->synth, loader);
    SoundFontProblem problem;
    const auto refuse = [&](const std::string& path, bool damaged) {
        if (problem.path.empty()) problem = {path, damaged};
    };
    for (const std::string& path : candidates) {
        if (path.empty()) continue;
        // Checked first: FluidSynth loads fonts that play silence, and passes a file it cannot
        // parse to loaders that print on the terminal.
        const FontVerdict verdict = checkSoundFont(path);
        if (verdict != FontVerdict::Usable) {
            if (verdict != FontVerdict::Missing) refuse(path, verdict == FontVerdict::Damaged);
            continue;
        }
        const int id = fluid_synth_sfload(made->synth, path.c_str(), 1);
        if (id == FLUID_FAILED) {
            refuse(path, true);
        } else if (!soundsANote(made->synth, id)) {
            fluid_synth_sfunload(made->synth, id, 1);
            refuse(path, true);
        } else {
            made->font = path;
            break;
        }
    }
    if (made->font.empty()) {
        std::lock_guard lock(st.mutex);
        st.fontProblem = std::move(problem);
        return {};
    }
    made->rate = rate;
    pinPresets(*made, openTrack());
    std::unique_ptr<Synth> old;
    std::lock_guard lock(st.mutex);
    pinPresets(*made, openTrack());  // a track opened meanwhile, before anything renders it
    old = std::move(st.current);
    st.current = std::move(made);
    ++st.stats.synthLoads;
    st.chase = true;
    st.chaseStarted = false;
    {
        std::lock_guard mailLock(mail.mutex);
        mail.synthReady = true;
    }
    return st.current->font;
}

void unloadSynth()
{
    std::unique_ptr<Synth> old;
    {
        std::lock_guard lock(st.mutex);
        old = std::move(st.current);
        st.isPlaying = false;
        std::lock_guard mailLock(mail.mutex);
        mail.synthReady = false;
        mail.pending.playing = false;
    }
    if (!old) return;
    old.reset();
    // The font is some 41,000 small blocks: without this most of them stay with the process.
    malloc_trim(0);
}

namespace {

// Leaves a wish in the mailbox; when nothing renders just now, does it at once (so a closed
// track is freed here and then), else the renderer does it at its next buffer.
template <class Wish>
void ask(Wish wish)
{
    {
        std::lock_guard lock(mail.mutex);
        wish(mail.pending);
    }
    std::unique_lock render(st.mutex, std::try_to_lock);
    if (render.owns_lock()) takeCommandsLocked();
}

} // namespace

// Waits for the buffer being rendered: the renderer must not see the track before its presets are
// loaded, and the old track is freed here, not in the output's callback.
void setTrack(std::shared_ptr<const MidiSong> next)
{
    std::lock_guard render(st.mutex);
    if (st.current) pinPresets(*st.current, next);
    {
        std::lock_guard lock(mail.mutex);
        mail.song = next;
        Command& c = mail.pending;
        std::swap(c.song, next);  // one not yet taken up is freed after the mailbox
        c.newSong = true;
        c.position.reset();
        c.playing = false;
        c.notesOff = true;
    }
    takeCommandsLocked();
}

void play()
{
    ask([](Command& c) {
        if (mail.song && mail.synthReady) c.playing = true;
    });
}

void stop()
{
    ask([](Command& c) {
        c.playing = false;
        c.notesOff = true;
    });
}

void seek(std::int64_t frame)
{
    ask([&](Command& c) {
        c.playing = false;
        c.notesOff = true;
        c.position = mail.song ? std::clamp<std::int64_t>(frame, 0, mail.song->lengthFrames) : 0;
    });
}

std::int64_t frame()
{
    std::lock_guard lock(mail.mutex);
    return mail.viewLocked().position;
}

bool playing()
{
    std::lock_guard lock(mail.mutex);
    return mail.viewLocked().playing;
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

MusicStats musicStats(bool reset)
{
    std::lock_guard lock(st.mutex);
    MusicStats stats = st.stats;
    stats.synthLoaded = st.current != nullptr;
    if (reset) st.stats = {};
    return stats;
}

} // namespace platform::audio
