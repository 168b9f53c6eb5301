// A day of use on the virtual clock, in well under a minute: the device open, the light chain
// blinking, the entry lamp on, a tune looping and a step through the catalogue with its effect
// every few seconds. What a long run could leak (memory, open files, timers) must stay flat.
// The music is held and moved on second by second without being synthesized, so a day of it
// passes in moments while the loop watcher restarts it at every end.
#include "support/ProgramFixture.h"

#include "catalogue/CreatureTable.h"
#include "platform/audio/MediaPlayer.h"
#include "platform/audio/Sound.h"
#include "platform/audio/testing/AudioTesting.h"
#include "sound/Unit7.h"
#include "viewer/Unit2.h"

#include <QAbstractButton>
#include <QRadioButton>

#include <cstddef>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count; declared here as not every compiler ships its header.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#define TALVERO_ASAN 1
#endif

using namespace platform;

namespace {

// Memory in use. The address sanitizer keeps freed blocks in quarantine, so resident memory says
// little there; its own count of live allocations does.
long residentKb()
{
#ifdef TALVERO_ASAN
    return long(__sanitizer_get_current_allocated_bytes() / 1024);
#endif
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

std::size_t openFiles()
{
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

struct Snapshot {
    long rssKb;
    std::size_t files;
    std::size_t timers;
};

Snapshot snapshot() { return {residentKb(), openFiles(), enabledTimerCount()}; }

} // namespace

class Soak : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        holdMusic(true);
    }
    void TearDown() override
    {
        ProgramTest::TearDown();
        holdMusic(false);
    }

    // "Som - Ligar", a track chosen and confirmed, as the user does it.
    void startMusic(int track)
    {
        setModalHook([track](TForm& form) {
            form.widget()->findChildren<QRadioButton*>().at(track - 1)->click();
            static_cast<QAbstractButton*>(Form7->Button1->widget())->click();
        });
        click(*Form2->Shape19);
        setModalHook(nullptr);
    }

    // One step through the catalogue, wrapping to the first entry at the end.
    void step()
    {
        if (Form2->ListBox1->ItemIndex() == int(CreatureCount) - 1) click(*Form2->SpeedButton5);
        else click(*Form2->SpeedButton2);
    }

    // Runs `hours` of program time, second by second, with a step every `stepSeconds`.
    void run(double hours, int stepSeconds)
    {
        const int rate = audioOutputFormat().sampleRate ? audioOutputFormat().sampleRate : 44100;
        const long seconds = long(hours * 3600);
        for (long i = 0; i < seconds; ++i) {
            if (i % stepSeconds == 0) step();
            skipMusic(rate);
            advance(1000);
        }
    }
};

TEST_F(Soak, ADayOfUseLeavesMemoryFilesAndTimersFlat)
{
    openDevice();
    chooseEntry(0);
    startMusic(2);
    ASSERT_TRUE(Form2->MediaPlayer1->isOpen()) << (errors.empty() ? "" : errors.front());
    constexpr int stepSeconds = 4;
    run(1, stepSeconds);  // warm: every picture decoded once, the output open, caches filled
    const Snapshot warm = snapshot();
    const std::uint64_t effectsBefore = effectRequests();
    run(23, stepSeconds);
    const Snapshot end = snapshot();

    EXPECT_TRUE(Form2->DeviceOpen);
    EXPECT_TRUE(Form2->Timer1->Enabled() || Form2->Timer2->Enabled() || Form2->Timer3->Enabled() ||
                Form2->Timer4->Enabled());
    EXPECT_TRUE(Form2->Timer6->Enabled());
    EXPECT_EQ(effectRequests() - effectsBefore, std::uint64_t(23 * 3600 / stepSeconds));
    // Still looping: the track is open, under way, and the lamp says so.
    EXPECT_TRUE(Form2->MediaPlayer1->isOpen());
    EXPECT_EQ(Form2->Shape12->brushColor(), clLime);
    const int before = Form2->MediaPlayer1->Position();
    skipMusic(audioOutputFormat().sampleRate ? audioOutputFormat().sampleRate : 44100);
    advance(1000);
    EXPECT_NE(Form2->MediaPlayer1->Position(), before);
    EXPECT_TRUE(errors.empty()) << errors.front();

    EXPECT_EQ(end.files, warm.files);
    EXPECT_EQ(end.timers, warm.timers);
    // A leak of one small allocation per step would show as tens of megabytes.
    EXPECT_LT(end.rssKb - warm.rssKb, 2048) << "resident memory grew from " << warm.rssKb << " kB to " << end.rssKb << " kB";
}
