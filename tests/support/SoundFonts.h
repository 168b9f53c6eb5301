#pragma once
// Small SoundFont 2 files made here, whole or damaged on purpose: one preset (bank 0, program 0)
// of one instrument, over the samples a test asks for.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <vector>

namespace soundfonts {

using Bytes = std::vector<std::uint8_t>;

inline void put16(Bytes& b, std::uint32_t v) { b.insert(b.end(), {std::uint8_t(v), std::uint8_t(v >> 8)}); }
inline void put16s(Bytes& b, std::initializer_list<std::uint32_t> values)
{
    for (std::uint32_t v : values) put16(b, v);
}
inline void put32le(Bytes& b, std::uint32_t v) { put16s(b, {v & 0xFFFF, v >> 16}); }
inline void putName(Bytes& b, const char* name, std::size_t size)
{
    const std::size_t at = b.size();
    b.resize(at + size);
    std::memcpy(b.data() + at, name, std::min(size, std::strlen(name)));
}
inline Bytes chunk(const char* id, const Bytes& body)
{
    Bytes b(id, id + 4);
    put32le(b, std::uint32_t(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    if (body.size() % 2) b.push_back(0);
    return b;
}
inline Bytes list(const char* type, const std::vector<Bytes>& chunks)
{
    Bytes body(type, type + 4);
    for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
    return chunk("LIST", body);
}

// The tables of a font, each with its closing record; a test may change any before they are joined.
struct Parts {
    Bytes points;  // the sample data, 16-bit points
    Bytes ifil, phdr, pbag, pmod, pgen, inst, ibag, imod, igen, shdr;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> samples;  // start and end of each, in points
};

// The samples are `levels` runs of points, each `lengths` long at its level, followed by `gaps`
// silent points; the instrument plays the first at its own pitch (60), looped when `looped`.
inline Parts parts(std::initializer_list<std::uint32_t> lengths, std::initializer_list<std::int16_t> levels,
                   std::initializer_list<std::uint32_t> gaps, bool looped = false)
{
    Parts p;
    const auto* length = lengths.begin();
    const auto* level = levels.begin();
    const auto* gap = gaps.begin();
    for (; length != lengths.end(); ++length, ++level, ++gap) {
        const auto start = std::uint32_t(p.points.size() / 2);
        for (std::uint32_t i = 0; i < *length; ++i) put16(p.points, std::uint16_t(*level));
        p.samples.emplace_back(start, start + *length);
        for (std::uint32_t i = 0; i < *gap; ++i) put16(p.points, 0);
    }
    put16s(p.ifil, {2, 1});
    putName(p.phdr, "tone", 20), put16s(p.phdr, {0, 0, 0, 0, 0, 0, 0, 0, 0});
    putName(p.phdr, "EOP", 20), put16s(p.phdr, {0, 0, 1, 0, 0, 0, 0, 0, 0});
    put16s(p.pbag, {0, 0, 1, 0});
    p.pmod = p.imod = Bytes(10, 0);
    put16s(p.pgen, {41, 0, 0, 0});  // instrument 0
    putName(p.inst, "tone", 20), put16s(p.inst, {0});
    putName(p.inst, "EOI", 20), put16s(p.inst, {1});
    if (looped) {
        put16s(p.ibag, {0, 0, 2, 0});
        put16s(p.igen, {54, 1, 53, 0, 0, 0});  // loop continuously; sample 0
    } else {
        put16s(p.ibag, {0, 0, 1, 0});
        put16s(p.igen, {53, 0, 0, 0});  // sample 0
    }
    int n = 0;
    for (const auto& [start, end] : p.samples) {
        putName(p.shdr, n++ ? "next" : "first", 20);
        for (std::uint32_t v : {start, end, start + 8, end - 8, 44100u}) put32le(p.shdr, v);
        p.shdr.insert(p.shdr.end(), {60, 0});
        put16s(p.shdr, {0, 1});  // mono
    }
    putName(p.shdr, "EOS", 46);
    return p;
}

inline Bytes join(const Parts& p)
{
    Bytes body = {'s', 'f', 'b', 'k'};
    for (const Bytes& part : {list("INFO", {chunk("ifil", p.ifil), chunk("isng", Bytes{'E', 'M', 'U', '8', '0', '0', '0', 0}),
                                            chunk("INAM", Bytes{'t', 0})}),
                              list("sdta", {chunk("smpl", p.points)}),
                              list("pdta", {chunk("phdr", p.phdr), chunk("pbag", p.pbag), chunk("pmod", p.pmod),
                                            chunk("pgen", p.pgen), chunk("inst", p.inst), chunk("ibag", p.ibag),
                                            chunk("imod", p.imod), chunk("igen", p.igen), chunk("shdr", p.shdr)})})
        body.insert(body.end(), part.begin(), part.end());
    return chunk("RIFF", body);
}

// One looped sample at half scale: a font that sounds as long as a note is held.
inline Bytes toneFont(const std::function<void(Parts&)>& change = {})
{
    Parts p = parts({4000}, {16000}, {46}, true);
    if (change) change(p);
    return join(p);
}

// Writes the 32-bit value at `at` of a table.
inline void set32(Bytes& table, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) table[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
}
inline void set16(Bytes& table, std::size_t at, std::uint16_t v)
{
    table[at] = std::uint8_t(v), table[at + 1] = std::uint8_t(v >> 8);
}

} // namespace soundfonts
