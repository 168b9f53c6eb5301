/*
 * Mixes simple voices into one buffer of samples. tone and noise add to what is already there, so
 * voices may overlap, and both stop at the end of the buffer, whose length is fixed at
 * construction. finish returns a scaled copy, so the levels given to the voices set their balance
 * rather than the final loudness.
 */
#include "tools/Synth.h"

#include "tools/DetMath.h"
#include "tools/Rng.h"

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

// Band-limited waves from their harmonics, so high notes do not alias.
double waveAt(Synth::Wave wave, double phase, double freq, int rate)
{
    const double x = 2 * Pi * phase;
    // Number of the highest harmonic kept, at least the fundamental: at 44100 Hz a 5000 Hz square
    // gets 22050 / 5000 = 4, so harmonics 1 and 3.
    const int limit = std::max(1, int(rate / 2 / std::max(freq, 1.0)));
    double v = 0;
    switch (wave) {
    case Synth::Wave::Sine: return detSin(x);
    case Synth::Wave::Square:
        for (int k = 1; k <= limit && k <= 15; k += 2) v += detSin(k * x) / k;
        return v * 4 / Pi * 0.8;
    case Synth::Wave::Triangle:
        for (int k = 1, sign = 1; k <= limit && k <= 15; k += 2, sign = -sign) v += sign * detSin(k * x) / (k * k);
        return v * 8 / (Pi * Pi);
    case Synth::Wave::Pulse:  // 25% duty: a nasal, voice-like colour
        for (int k = 1; k <= limit && k <= 15; ++k) v += detSin(k * Pi * 0.25) * detCos(k * x) / k;
        return v * 1.1;
    }
    return 0;
}

} // namespace

Synth::Synth(int sampleRate, double seconds) : m_rate(sampleRate), m_buf(std::size_t(seconds * sampleRate), 0.0) {}

void Synth::tone(double start, double length, const std::function<double(double)>& pitch, Wave wave, double level,
                 double attack)
{
    const std::size_t first = std::size_t(start * m_rate);
    const std::size_t count = std::size_t(length * m_rate);
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < m_buf.size(); ++i) {
        const double t = double(i) / m_rate, u = double(i) / double(count);
        const double f = pitch(u);
        double env = t < attack ? t / attack : 1.0;
        // Falls from 1 at the start to 0.35 halfway and towards 0 at the end.
        env *= (1 - u) * (1 - u) * 0.6 + (1 - u) * 0.4;
        m_buf[first + i] += level * env * waveAt(wave, phase, f, m_rate);
        // Adding up the phase sample by sample keeps the wave unbroken while the pitch slides;
        // working it out as t * f would make it jump.
        phase += f / m_rate;
        phase -= std::floor(phase);
    }
}

void Synth::noise(double start, double length, double level, unsigned seed)
{
    Rng rng(seed);
    const std::size_t first = std::size_t(start * m_rate);
    const std::size_t count = std::size_t(length * m_rate);
    double low = 0;
    for (std::size_t i = 0; i < count && first + i < m_buf.size(); ++i) {
        const double u = double(i) / double(count);
        // Moves halfway to each random value, which softens the high frequencies: from 0, a draw
        // of 0.8 gives 0.4.
        low += (rng.range(-1, 1) - low) * 0.5;
        m_buf[first + i] += level * (1 - u) * low;
    }
}

std::vector<double> Synth::finish(double peak) const
{
    // Above zero, so a silent buffer causes no division by zero and stays silent.
    double top = 1e-9;
    for (double v : m_buf) top = std::max(top, std::fabs(v));
    std::vector<double> out(m_buf.size());
    const std::size_t fade = std::size_t(0.005 * m_rate);
    for (std::size_t i = 0; i < m_buf.size(); ++i) {
        double g = peak / top;
        std::size_t left = m_buf.size() - i;
        // At 44100 Hz `fade` is 220, and the very last sample keeps 1/220 of its level.
        if (left < fade) g *= double(left) / double(fade);
        out[i] = m_buf[i] * g;
    }
    return out;
}

} // namespace artgen
