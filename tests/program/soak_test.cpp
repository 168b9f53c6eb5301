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

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count; declared here as not every compiler ships its header.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#define TALVERO_ASAN 1
#endif

using namespace platform;

namespace {

// The heap in use, in bytes: what is allocated and not freed, in every thread's arena. Resident
// memory would hide a small leak in pages the allocator already holds. The address sanitizer has
// an allocator of its own, and its own count.
long long heapInUse()
{
#ifdef TALVERO_ASAN
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<long long>(mallinfo2().uordblks);
#endif
}

std::size_t openFiles()
{
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

struct Snapshot {
    long long heapBytes;
    std::size_t files;
    std::size_t timers;
};

Snapshot snapshot() { return {heapInUse(), openFiles(), enabledTimerCount()}; }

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
            if (i % stepSeconds == 0) {
                step();
                effects.clear();  // the fixture's record of them, which would grow by itself
            }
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
    constexpr long long steps = 23 * 3600 / stepSeconds;

    EXPECT_TRUE(Form2->DeviceOpen);
    EXPECT_TRUE(Form2->Timer1->Enabled() || Form2->Timer2->Enabled() || Form2->Timer3->Enabled() ||
                Form2->Timer4->Enabled());
    EXPECT_TRUE(Form2->Timer6->Enabled());
    EXPECT_EQ(effectRequests() - effectsBefore, std::uint64_t(steps));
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
    // Under 16 bytes a step: a leak of one 64-byte block a step (1.3 MB over the day) is four times that.
    EXPECT_LT(end.heapBytes - warm.heapBytes, steps * 16)
        << "the heap in use grew from " << warm.heapBytes << " to " << end.heapBytes << " bytes";
}
