/*
 * Cuts a picture's colours down to a small palette. quantize counts the opaque colours, splits
 * them box by box until there are enough boxes or none can be split, averages each box into a
 * palette entry, and gives each opaque pixel the nearest entry. That last step searches the whole
 * palette, so a pixel may get the average of a box other than its own.
 */
#include "tools/Quantize.h"

#include <algorithm>
#include <map>

namespace artgen {
namespace {

struct Entry {
    std::uint32_t key;  // 0xRRGGBB
    int count;
    int channel(int c) const { return int((key >> (16 - 8 * c)) & 0xFF); }
};

struct Box {
    std::vector<Entry> entries;
    // Also hands back the spread in `width`. On a tie red goes before green and green before blue;
    // a single colour gives width 0.
    int widestChannel(int& width) const
    {
        int best = 0;
        width = -1;
        for (int c = 0; c < 3; ++c) {
            int lo = 255, hi = 0;
            for (const Entry& e : entries) { lo = std::min(lo, e.channel(c)); hi = std::max(hi, e.channel(c)); }
            if (hi - lo > width) { width = hi - lo; best = c; }
        }
        return best;
    }
    Rgba average() const
    {
        long long s[3] = {0, 0, 0}, n = 0;
        for (const Entry& e : entries) {
            for (int c = 0; c < 3; ++c) s[c] += (long long)e.channel(c) * e.count;
            n += e.count;
        }
        // Adding n / 2 rounds to nearest: 10 once and 20 three times give (70 + 2) / 4 = 18. The
        // box must not be empty, which the splitting below ensures.
        auto avg = [&](int c) { return std::uint8_t((s[c] + n / 2) / n); };
        return {avg(0), avg(1), avg(2), 255};
    }
};

} // namespace

IndexedImage quantize(const Image& img, int colours)
{
    IndexedImage out;
    const std::size_t n = img.pixels.size();
    out.indices.assign(n, 0);
    out.transparent.assign(n, false);

    std::map<std::uint32_t, int> histogram;
    for (std::size_t i = 0; i < n; ++i) {
        const Rgba p = img.pixels[i];
        if (p.a < 128) { out.transparent[i] = true; continue; }
        ++histogram[(std::uint32_t(p.r) << 16) | (std::uint32_t(p.g) << 8) | p.b];
    }

    std::vector<Box> boxes;
    if (!histogram.empty()) {
        Box all;
        for (auto [key, count] : histogram) all.entries.push_back({key, count});
        boxes.push_back(std::move(all));
    }
    const int wanted = colours - 1;  // entry 0 is the transparent black
    while (int(boxes.size()) < wanted) {
        int pick = -1, pickWidth = 0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            if (boxes[std::size_t(i)].entries.size() < 2) continue;
            int width;
            boxes[std::size_t(i)].widestChannel(width);
            if (width > pickWidth) { pickWidth = width; pick = i; }
        }
        if (pick < 0) break;
        Box& box = boxes[std::size_t(pick)];
        int width;
        int c = box.widestChannel(width);
        // The key breaks ties, so the palette does not depend on how the sort treats equal
        // elements.
        std::sort(box.entries.begin(), box.entries.end(), [c](const Entry& a, const Entry& b) {
            return a.channel(c) != b.channel(c) ? a.channel(c) < b.channel(c) : a.key < b.key;
        });
        long long total = 0;
        for (const Entry& e : box.entries) total += e.count;
        long long run = 0;
        std::size_t cut = 1;
        // Cuts at the weighted median but stops one short of the end, so both halves keep an
        // entry. Counts 5, 1, 1 are cut after the first, 1, 1, 6 after the second.
        for (std::size_t i = 0; i + 1 < box.entries.size(); ++i) {
            run += box.entries[i].count;
            cut = i + 1;
            if (run * 2 >= total) break;
        }
        Box upper;
        upper.entries.assign(box.entries.begin() + long(cut), box.entries.end());
        box.entries.resize(cut);
        // The insertion may move the boxes in memory, so `box` must not be used after it.
        boxes.insert(boxes.begin() + pick + 1, std::move(upper));
    }

    out.palette.assign(std::size_t(colours), Rgba{0, 0, 0, 0});
    for (std::size_t i = 0; i < boxes.size(); ++i) out.palette[i + 1] = boxes[i].average();

    for (std::size_t i = 0; i < n; ++i) {
        if (out.transparent[i]) continue;
        const Rgba p = img.pixels[i];
        int best = 1, bestDist = 1 << 30;
        for (std::size_t k = 1; k <= boxes.size(); ++k) {
            const Rgba q = out.palette[k];
            int d = (p.r - q.r) * (p.r - q.r) + (p.g - q.g) * (p.g - q.g) + (p.b - q.b) * (p.b - q.b);
            if (d < bestDist) { bestDist = d; best = int(k); }
        }
        out.indices[i] = std::uint8_t(best);
    }
    return out;
}

} // namespace artgen
