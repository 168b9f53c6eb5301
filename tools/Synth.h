#pragma once
#include <functional>
#include <vector>

namespace artgen {

// A mono sample buffer and the few voices the effects are made of.
class Synth {
public:
    enum class Wave { Sine, Square, Triangle, Pulse };

    Synth(int sampleRate, double seconds);

    // Adds a voice from `start` for `length` seconds. The pitch follows
    // `pitch(t)` in Hz (t from 0 to 1 over the note); the envelope rises
    // for `attack` seconds and decays to nothing by the end.
    void tone(double start, double length, const std::function<double(double)>& pitch, Wave wave, double level,
              double attack = 0.004);
    void noise(double start, double length, double level, unsigned seed);

    // Peak-normalised to `peak`, with a short fade at the very end.
    std::vector<double> finish(double peak) const;
    int rate() const { return m_rate; }

private:
    int m_rate;
    std::vector<double> m_buf;
};

} // namespace artgen
