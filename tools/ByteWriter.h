#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace artgen {

using Bytes = std::vector<std::uint8_t>;

// Appends little- and big-endian fields to a byte buffer.
struct ByteWriter {
    Bytes& out;
    void u8(unsigned v) { out.push_back(std::uint8_t(v)); }
    void le16(unsigned v) { u8(v); u8(v >> 8); }
    void le32(std::uint32_t v) { le16(v & 0xFFFF); le16(v >> 16); }
    void be16(unsigned v) { u8(v >> 8); u8(v); }
    void be32(std::uint32_t v) { be16(v >> 16); be16(v & 0xFFFF); }
    // Byte by byte: GCC 12 warns falsely on range inserts into a fresh vector.
    void text(std::string_view s)
    {
        for (char c : s) out.push_back(std::uint8_t(c));
    }
    void bytes(const Bytes& b)
    {
        out.reserve(out.size() + b.size());
        for (std::uint8_t c : b) out.push_back(c);
    }
};

} // namespace artgen
