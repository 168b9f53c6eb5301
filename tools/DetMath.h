#pragma once
#include <cmath>
#include <cstdint>

// Maths whose results are the same on every machine: only the correctly
// rounded IEEE operations, so regenerated files match the committed ones.
namespace artgen {

inline constexpr double Pi = 3.14159265358979323846;

// sin(x) for any x: reduce to [-pi/2, pi/2], then a Taylor series that is
// accurate to about 1e-9 there.
inline double detSin(double x)
{
    double turns = std::floor(x / (2 * Pi) + 0.5);
    double r = x - turns * (2 * Pi);           // [-pi, pi]
    if (r > Pi / 2) r = Pi - r;
    else if (r < -Pi / 2) r = -Pi - r;
    double r2 = r * r;
    double term = r, sum = r;
    for (int k = 1; k <= 8; ++k) {
        term *= -r2 / double((2 * k) * (2 * k + 1));
        sum += term;
    }
    return sum;
}

inline double detCos(double x) { return detSin(x + Pi / 2); }

inline double degSin(double deg) { return detSin(deg * Pi / 180.0); }
inline double degCos(double deg) { return detCos(deg * Pi / 180.0); }

inline int roundToInt(double v) { return int(std::floor(v + 0.5)); }

inline double clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

} // namespace artgen
