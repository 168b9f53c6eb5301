#pragma once
// Reading choices out of a fuzzer's bytes, for recipes of crafted files.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace testfiles {

// Choices taken from the front of the input; zeros once it runs out.
class Choices {
public:
    Choices(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    unsigned u16() { return unsigned(byte()) << 8 | byte(); }
    std::uint32_t u32() { return u16() << 16 | u16(); }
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

} // namespace testfiles
