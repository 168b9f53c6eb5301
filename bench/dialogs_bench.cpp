// One search and one icon save as the user asks for them, each beside a reference in the same run.
#include "BenchProgram.h"
#include "dialogs/Unit4.h"
#include "dialogs/Unit6.h"
#include "viewer/Unit2.h"

#include <benchmark/benchmark.h>

#include <fstream>

namespace {

BenchProgram* program = nullptr;

// Enter on a typed name: the 150-key scan, the dialog's closing, then the redisplay at the next tick.
void OneSearch(benchmark::State& state)
{
    const char* names[] = {"PIKACHU", "MEWTWO", "BULBASAUR", "MR.MIME"};
    int k = 0;
    for (auto _ : state) {
        Form4->Edit1->setText(names[k++ % 4]);
        char enter = '\r';
        Form4->Edit1KeyPress(Form4->Edit1, enter);
        program->clock.advance(16);  // one system tick: Timer8 fires
    }
}
BENCHMARK(OneSearch)->Unit(benchmark::kMicrosecond);

// Reference: the redisplay alone, with the same entries.
void Reference_RedisplayAlone(benchmark::State& state)
{
    const int entries[] = {24, 149, 0, 121};
    int k = 0;
    for (auto _ : state) {
        Form2->ListBox1->setItemIndex(entries[k++ % 4]);
        Form2->Timer8->setEnabled(true);
        program->clock.advance(16);  // one system tick: Timer8 fires
    }
}
BENCHMARK(Reference_RedisplayAlone)->Unit(benchmark::kMicrosecond);

// A click on icon 54: a temporary file written, flushed to the disk and renamed over save/054.ico.
void OneIconSave(benchmark::State& state)
{
    for (auto _ : state) Form6->ImageNClick(Form6->Image[53], 54);
}
BENCHMARK(OneIconSave)->Unit(benchmark::kMicrosecond);

// Reference: the same bytes written over the file in place, unflushed, as a plain save would.
void Reference_PlainOverwrite(benchmark::State& state)
{
    std::ifstream in("save/054.ico", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (auto _ : state) std::ofstream("save/054.ico", std::ios::binary | std::ios::trunc) << bytes;
}
BENCHMARK(Reference_PlainOverwrite)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    BenchProgram p(argc, argv);
    program = &p;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
