// One display of an entry: the selection scan, the picture decode and the five lamps.
#include "BenchProgram.h"
#include "viewer/Unit2.h"

#include <benchmark/benchmark.h>

namespace {

void ShowSelectedEntry(benchmark::State& state)
{
    const int entries[] = {0, 24, 9, 149};  // baseline and progressive pictures
    int k = 0;
    for (auto _ : state) {
        Form2->ListBox1->setItemIndex(entries[k++ % 4]);
        Form2->ShowSelectedEntry();
    }
}
BENCHMARK(ShowSelectedEntry)->Unit(benchmark::kMicrosecond);

void ShowSelectedEntryNothingSelected(benchmark::State& state)
{
    Form2->ListBox1->setItemIndex(-1);
    for (auto _ : state) Form2->ShowSelectedEntry();
}
BENCHMARK(ShowSelectedEntryNothingSelected)->Unit(benchmark::kMicrosecond);

} // namespace

TALVERO_BENCHMARK_MAIN()
