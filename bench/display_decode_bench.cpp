// Loading an entry picture as the display does on every selection: one of the shipped 80x80
// JPEG files read from disk and decoded. Goal: well under 1 ms.
#include "platform/formats/PictureDecode.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string figure(const char* name)
{
    return (fs::path(TALVERO_SOURCE_DIR) / "data" / "figuras" / name).string();
}

void decodeFile(benchmark::State& state, const std::string& path)
{
    for (auto _ : state) {
        QImage image = platform::decodeJpegFile(path);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["bytes"] = double(fs::file_size(path));
}

void BM_Decode80x80BaselineFile(benchmark::State& state) { decodeFile(state, figure("001.jpg")); }
void BM_Decode80x80ProgressiveFile(benchmark::State& state) { decodeFile(state, figure("010.jpg")); }

BENCHMARK(BM_Decode80x80BaselineFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Decode80x80ProgressiveFile)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
