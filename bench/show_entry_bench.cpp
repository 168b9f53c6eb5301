// One display of an entry: the selection scan, the picture decode and the five lamps.
#include "app/Project1.h"
#include "platform/Application.h"
#include "platform/Timer.h"
#include "viewer/Unit2.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

struct Program {
    Program(int& argc, char** argv)
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        qt = std::make_unique<QApplication>(argc, argv);
        char tmpl[] = "/tmp/talvero-bench-XXXXXX";
        scratch = mkdtemp(tmpl);
        fs::copy(fs::path(TALVERO_SOURCE_DIR) / "data", scratch, fs::copy_options::recursive);
        fs::current_path(scratch);
        platform::setClock(&clock);
        app = std::make_unique<platform::TApplication>();
        CreateForms();
    }
    ~Program()
    {
        DestroyForms();
        app.reset();
        platform::setClock(nullptr);
        fs::remove_all(scratch);
    }
    platform::VirtualClock clock;
    std::unique_ptr<QApplication> qt;
    std::unique_ptr<platform::TApplication> app;
    fs::path scratch;
};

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

int main(int argc, char** argv)
{
    Program program(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
