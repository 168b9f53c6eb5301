// A day of use on the virtual clock, in well under a minute: the device open, the light chain
// blinking, the entry lamp on and a step through the catalogue with its effect every few
// seconds. What a long run could leak (memory, open files, timers) must stay flat.
#include "support/ProgramFixture.h"

#include "viewer/Unit2.h"
#include "catalogue/CreatureTable.h"
#include "platform/Sound.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/allocator_interface.h>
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
    // One step through the catalogue, wrapping to the first entry at the end.
    void step()
    {
        if (Form2->ListBox1->ItemIndex() == int(CreatureCount) - 1) click(*Form2->SpeedButton5);
        else click(*Form2->SpeedButton2);
    }

    // Runs `hours` of program time with a step every `stepMs`.
    void run(double hours, double stepMs)
    {
        const long steps = long(hours * 3600'000.0 / stepMs);
        for (long i = 0; i < steps; ++i) {
            step();
            advance(stepMs);
        }
    }
};

TEST_F(Soak, ADayOfUseLeavesMemoryFilesAndTimersFlat)
{
    openDevice();
    chooseEntry(0);
    constexpr double stepMs = 4000;
    run(1, stepMs);  // warm: every picture decoded once, the output open, caches filled
    const Snapshot warm = snapshot();
    const std::uint64_t effectsBefore = effectRequests();
    run(23, stepMs);
    const Snapshot end = snapshot();

    EXPECT_TRUE(Form2->DeviceOpen);
    EXPECT_TRUE(Form2->Timer1->Enabled() || Form2->Timer2->Enabled() || Form2->Timer3->Enabled() ||
                Form2->Timer4->Enabled());
    EXPECT_TRUE(Form2->Timer6->Enabled());
    EXPECT_EQ(effectRequests() - effectsBefore, std::uint64_t(23 * 3600'000.0 / stepMs));
    EXPECT_TRUE(errors.empty()) << errors.front();

    EXPECT_EQ(end.files, warm.files);
    EXPECT_EQ(end.timers, warm.timers);
    // A leak of one small allocation per step would show as tens of megabytes.
    EXPECT_LT(end.rssKb - warm.rssKb, 2048) << "resident memory grew from " << warm.rssKb << " kB to " << end.rssKb << " kB";
}
