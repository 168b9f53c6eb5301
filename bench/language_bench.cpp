// The language's cost at start: choosing it from the desktop's and loading its catalogues (ours
// from the program's resources, Qt's own from qt6-translations-l10n), and one text looked up.
#include "BenchProgram.h"
#include "platform/controls/Translation.h"
#include "viewer/Unit2.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

// Under the run's own locale (C.UTF-8 in the suite): no catalogue of ours applies, nothing loads.
void ChooseLanguageWithoutTranslation(benchmark::State& state)
{
    for (auto _ : state) platform::chooseLanguage();
    platform::useLanguage("");
}
BENCHMARK(ChooseLanguageWithoutTranslation)->Unit(benchmark::kMicrosecond);

// Both catalogues loaded and dropped again; the heap they hold while loaded, as a counter.
void LoadSpanish(benchmark::State& state)
{
    platform::useLanguage("");
    const std::size_t before = mallinfo2().uordblks;
    platform::useLanguage("es-ES");
    state.counters["heap_kB"] = double(mallinfo2().uordblks - before) / 1024;
    for (auto _ : state) {
        platform::useLanguage("");
        platform::useLanguage("es-ES");
    }
    platform::useLanguage("");
}
BENCHMARK(LoadSpanish)->Unit(benchmark::kMicrosecond);

void TranslateOneText(benchmark::State& state)
{
    platform::useLanguage(state.range(0) ? "es-ES" : "");
    for (auto _ : state) benchmark::DoNotOptimize(TForm2::tr("Procurar"));
    platform::useLanguage("");
}
BENCHMARK(TranslateOneText)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

TALVERO_BENCHMARK_MAIN()
