#pragma once
// The whole program built as at start-up, headless, on a virtual clock, in a scratch copy of data/.
#include "app/Project1.h"
#include "platform/controls/Application.h"
#include "platform/controls/Timer.h"
#include "support/TestFiles.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

struct BenchProgram {
    BenchProgram(int& argc, char** argv)
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        qt = std::make_unique<QApplication>(argc, argv);
        std::filesystem::copy(std::filesystem::path(TALVERO_SOURCE_DIR) / "data", scratch.path(),
                              std::filesystem::copy_options::recursive);
        // Relative paths such as save/054.ico resolve in the copy from here on, so this comes
        // before the forms are created.
        std::filesystem::current_path(scratch.path());
        platform::setClock(&clock);
        app = std::make_unique<platform::TApplication>();
        CreateForms();
    }
    ~BenchProgram()
    {
        // Destroys the application while its clock is still installed and the QApplication still
        // exists.
        app.reset();
        platform::setClock(nullptr);
    }
    platform::VirtualClock clock;
    std::unique_ptr<QApplication> qt;
    std::unique_ptr<platform::TApplication> app;
    testfiles::ScratchDir scratch{"talvero-bench"};
};

// main() of a benchmark that needs the program: built before the benchmarks run, torn down after.
#define TALVERO_BENCHMARK_MAIN()                   \
    int main(int argc, char** argv)                \
    {                                              \
        BenchProgram program(argc, argv);          \
        benchmark::Initialize(&argc, argv);        \
        benchmark::RunSpecifiedBenchmarks();       \
        benchmark::Shutdown();                     \
        return 0;                                  \
    }
