#pragma once
// What every fuzz target shares: reading choices out of the fuzzer's bytes, and the rule
// that no input may take longer than kSlowInput.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace fuzz {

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

// Choices taken from the front of the input; zeros once it runs out.
class Choices {
public:
    Choices(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    unsigned u16() { return unsigned(byte()) << 8 | byte(); }
    std::uint32_t u32() { return std::uint32_t(u16()) << 16 | u16(); }
    // 0 .. n-1
    unsigned below(unsigned n) { return n ? byte() % n : 0; }
    bool flag() { return byte() & 1; }
    // Up to `max` bytes of what is left.
    std::vector<std::uint8_t> bytes(std::size_t max)
    {
        const std::size_t n = std::min<std::size_t>(max, size_ - pos_);
        std::vector<std::uint8_t> out(data_ + pos_, data_ + pos_ + n);
        pos_ += n;
        return out;
    }
    std::vector<std::uint8_t> rest() { return bytes(size_ - pos_); }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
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
