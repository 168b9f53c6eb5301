#pragma once
#include <cstdint>
#include <string_view>

namespace artgen {

// Small seeded generator; every asset seeds its own, so adding one asset
// never changes another.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : m_state(seed) {}
    explicit Rng(std::string_view name) : m_state(hash(name)) {}

    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // [0, 1) with 53 random bits
    double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
    int below(int n) { return int(next() % std::uint64_t(n)); }
    bool chance(double p) { return unit() < p; }

    static std::uint64_t hash(std::string_view s)
    {
        std::uint64_t h = 0xCBF29CE484222325ull;
        for (char c : s) { h ^= static_cast<unsigned char>(c); h *= 0x100000001B3ull; }
        return h;
    }

private:
    std::uint64_t m_state;
};

} // namespace artgen
