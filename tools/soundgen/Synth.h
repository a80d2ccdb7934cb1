#pragma once

#include <cstdint>
#include <vector>

namespace sounds {

// Small building blocks for the effects: tones, noise, filters and envelopes on mono float
// buffers at one sample rate. Buffers grow as sounds are mixed in.
class Synth {
public:
    static constexpr int kRate = 44100;
    using Buffer = std::vector<float>;

    explicit Synth(uint32_t seed) : state_(seed * 2654435761u + 1u) {}

    static std::size_t samples(double seconds) { return static_cast<std::size_t>(seconds * kRate); }

    // Adds a sine partial at time `at`, frequency gliding from f0 to f1, with an exponential
    // decay (time constant tau seconds) after a linear attack.
    static void tone(Buffer& out, double at, double length, double f0, double f1, double gain, double attack,
                     double tau);
    // Adds a bell: a few inharmonic partials of a base frequency.
    static void bell(Buffer& out, double at, double f, double gain, double tau);
    // Adds band-limited noise: white noise through a band-pass whose centre glides from c0 to
    // c1 (Hz), shaped by attack and decay like tone().
    void noise(Buffer& out, double at, double length, double c0, double c1, double q, double gain, double attack,
               double tau);
    // Scales the buffer so its loudest 50 ms window has the given RMS, then keeps peaks below
    // the limit with a soft clip. Every effect goes through this, so all play at one loudness.
    static void level(Buffer& b, double targetRms, double peakLimit);
    // Short fade-in and fade-out so no effect starts or ends with a click.
    static void edges(Buffer& b);

private:
    float white();
    uint32_t state_;
};

}  // namespace sounds
