#pragma once
// What every fuzz target shares: reading choices out of the fuzzer's bytes, and the rule
// that no input may work longer than kSlowInput.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <time.h>
#include <vector>

#include "support/Choices.h"

namespace fuzz {

using testfiles::Choices;

// Half a second of the input's own work stops the run and leaves the input behind as a crash file,
// like any other failure. The work is the CPU time of the thread that reads the input, so a loaded
// machine, which stretches the wall time of any input several times over, does not make a fast input
// slow; a wait without work is libFuzzer's -timeout to catch (scripts/fuzz.sh).
inline constexpr std::chrono::milliseconds kSlowInput{500};

class SlowInputGuard {
public:
    ~SlowInputGuard()
    {
        const auto took = work();
        if (took > kSlowInput) {
            std::fprintf(stderr, "slow input: %lld ms of CPU time (limit %lld ms)\n",
                         static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()),
                         static_cast<long long>(kSlowInput.count()));
            std::abort();
        }
    }

    // The input's work so far: the CPU time of this thread since the guard was made.
    std::chrono::nanoseconds work() const { return threadCpuTime() - start_; }

    static std::chrono::nanoseconds threadCpuTime()
    {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
    }

private:
    std::chrono::nanoseconds start_ = threadCpuTime();
};

} // namespace fuzz

#include "platform/core/Exceptions.h"

#include <QImage>

#include <cstring>

namespace fuzz {

// A reader of our own: a picture, or an Exception with exactly `error` as its text.
template <class Decode>
void expectPictureOrError(Decode decode, const char* error, const std::uint8_t* data, std::size_t size)
{
    SlowInputGuard guard;
    try {
        if (decode(data, size).isNull())
            std::abort();
    } catch (const platform::Exception& e) {
        if (std::strcmp(e.what(), error) != 0)
            std::abort();
    }
}

} // namespace fuzz
