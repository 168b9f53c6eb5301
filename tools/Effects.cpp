/*
 * Synthesises the short sounds and returns them as WAV data. Each maker opens a synthesiser of a
 * fixed length in seconds, adds tones (and noise for the cry) at their start times, then finishes
 * and encodes the result at the shared rate. Pitch is passed as a function of u, which the
 * formulas treat as progress through the tone from 0 to 1.
 */
#include "tools/Effects.h"

#include "tools/DetMath.h"
#include "tools/Synth.h"
#include "tools/WavFile.h"

namespace artgen {
namespace {

constexpr int Rate = 44100;  // the output's own rate: nothing to resample at each play
using W = Synth::Wave;

double note(int midi)
{
    // equal temperament from A4 = 440 Hz, by repeated semitone ratios
    double f = 440;
    const double semitone = 1.0594630943592952646;
    // At most one of the two loops runs, and 69 runs neither. Note 84 takes 15 steps up and gives
    // about 1046.5 Hz.
    for (int k = 69; k < midi; ++k) f *= semitone;
    for (int k = 69; k > midi; --k) f /= semitone;
    return f;
}

auto steady(double f) { return [f](double) { return f; }; }

} // namespace

Bytes makeStepBleep()
{
    Synth s(Rate, 0.075);
    s.tone(0, 0.075, steady(note(84)), W::Square, 0.6, 0.002);
    return encodeWav(s.finish(0.7), Rate);
}

Bytes makeJumpBleep()
{
    Synth s(Rate, 0.16);
    s.tone(0, 0.07, steady(note(83)), W::Square, 0.6, 0.002);
    s.tone(0.07, 0.09, steady(note(88)), W::Square, 0.6, 0.002);
    return encodeWav(s.finish(0.7), Rate);
}

Bytes makeDialogBleep()
{
    Synth s(Rate, 0.18);
    const double lo = note(76), hi = note(93);
    s.tone(0, 0.18, [=](double u) { return lo + (hi - lo) * u; }, W::Triangle, 0.7, 0.003);
    // Follows the same glide an octave higher and much more quietly.
    s.tone(0, 0.18, [=](double u) { return (lo + (hi - lo) * u) * 2; }, W::Square, 0.18, 0.003);
    return encodeWav(s.finish(0.7), Rate);
}

Bytes makeStartJingle()
{
    Synth s(Rate, 1.7);
    const int run[4] = {67, 72, 76, 79};
    // The notes start 0.12 s apart but last 0.16 s, so they overlap, and the last runs slightly
    // into the chord at 0.48 s.
    for (int i = 0; i < 4; ++i) s.tone(i * 0.12, 0.16, steady(note(run[i])), W::Square, 0.35);
    for (int k : {72, 76, 79, 84}) {
        const double f = note(k);
        // Multiplying u by the tone's 1.2 s turns it into seconds, so the pitch wavers 6 times a
        // second by 0.4%.
        s.tone(0.48, 1.2, [f](double u) { return f * (1 + 0.004 * detSin(2 * Pi * 6 * u * 1.2)); }, W::Square, 0.22, 0.01);
    }
    s.tone(0, 0.48, steady(note(48)), W::Triangle, 0.5);
    s.tone(0.48, 1.2, steady(note(48)), W::Triangle, 0.6, 0.01);
    return encodeWav(s.finish(0.75), Rate);
}

Bytes makeCreatureCry()
{
    // Two short syllables and a long falling one, in a squeaky pulse voice.
    Synth s(Rate, 0.95);
    s.tone(0.0, 0.09, [](double u) { return 1250 + 80 * u; }, W::Pulse, 0.5, 0.003);
    s.noise(0.15, 0.025, 0.35, 7);
    s.tone(0.17, 0.12, [](double u) { return 1050 + 150 * u; }, W::Pulse, 0.5, 0.003);
    s.noise(0.33, 0.05, 0.3, 11);
    // Falls from 1180 to 850 Hz while wavering by 2.5%; the sine after it follows the fall an
    // octave lower, without the wavering.
    s.tone(0.36, 0.55,
           [](double u) { return (1180 - 330 * u) * (1 + 0.025 * detSin(2 * Pi * 7 * u * 0.55)); }, W::Pulse, 0.55,
           0.01);
    s.tone(0.36, 0.55, [](double u) { return (1180 - 330 * u) / 2; }, W::Sine, 0.2, 0.01);
    return encodeWav(s.finish(0.72), Rate);
}

} // namespace artgen
