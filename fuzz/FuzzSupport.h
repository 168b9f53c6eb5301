#pragma once
// What every fuzz target shares: reading choices out of the fuzzer's bytes, and the rule
// that no input may take longer than kSlowInput.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "support/Choices.h"

namespace fuzz {

using testfiles::Choices;

// libFuzzer's own -timeout counts whole seconds; this one stops the run at half a second
// and leaves the input behind as a crash file, like any other failure.
inline constexpr std::chrono::milliseconds kSlowInput{500};

class SlowInputGuard {
public:
    ~SlowInputGuard()
    {
        const auto took = std::chrono::steady_clock::now() - start_;
        if (took > kSlowInput) {
            std::fprintf(stderr, "slow input: %lld ms (limit %lld ms)\n",
                         static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()),
                         static_cast<long long>(kSlowInput.count()));
            std::abort();
        }
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace fuzz

#include "platform/Exceptions.h"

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
