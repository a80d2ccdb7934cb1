/*
 * Builds sound effects by adding synthesised partials and filtered noise into one float buffer.
 * Each generator turns its start time and length into sample counts, grows the buffer if it ends
 * too early, and mixes on top of what is there, so calls can overlap in time. Only the noise path
 * needs an object, because it advances the random state; everything else works on the buffer
 * alone. Levelling and edge fading change the whole buffer, so they belong after the last
 * generator call.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace sounds {

namespace {
// Only ever grows, filling with silence, so material mixed in earlier survives.
void ensure(Synth::Buffer& b, std::size_t n) {
    if (b.size() < n) b.resize(n, 0.0f);
}
// Both branches give 1 at t == attack, so the curve has no jump. An attack of 0 skips the division
// and starts at full level.
double envelope(double t, double attack, double tau) {
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}
}  // namespace

// Takes the upper 24 bits, since the low bits of such a generator repeat quickly. The quotient
// runs from 0 to just under 2, so the result lies in [-1, 1).
float Synth::white() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>((state_ >> 8) / 8388608.0 - 1.0);
}

void Synth::tone(Buffer& out, double at, double length, double f0, double f1, double gain, double attack,
                 double tau) {
    const std::size_t start = samples(at), n = samples(length);
    ensure(out, start + n);
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = f0 + (f1 - f0) * (t / length);
        // Phase is summed step by step because sin(2*pi*f*t) with a moving f would overshoot the
        // glide: from 400 to 800 Hz it would end sounding at 1200.
        phase += 2 * M_PI * f / kRate;
        out[start + i] += static_cast<float>(gain * envelope(t, attack, tau) * std::sin(phase));
    }
}

void Synth::bell(Buffer& out, double at, double f, double gain, double tau) {
    const double ratios[] = {1.0, 2.76, 5.4, 8.93};
    const double gains[] = {1.0, 0.5, 0.25, 0.12};
    for (int i = 0; i < 4; ++i) {
        // Higher partials die sooner: the fourth decays with tau / 3.1. After 5 * tau the
        // fundamental is below 1 % of its peak, so the cut is hardly heard.
        tone(out, at, tau * 5, f * ratios[i], f * ratios[i], gain * gains[i], 0.002, tau / (1 + i * 0.7));
    }
}

void Synth::noise(Buffer& out, double at, double length, double c0, double c1, double q, double gain,
                  double attack, double tau) {
    const std::size_t start = samples(at), n = samples(length);
    ensure(out, start + n);
    // State-variable band-pass, retuned every sample for the glide.
    double low = 0, band = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The glide is even in pitch, not in Hz: from 400 to 1600 it passes 800 halfway. Both ends
        // must be above zero.
        const double fc = c0 * std::pow(c1 / c0, t / length);
        // The cap of 7350 Hz holds f at 1 or less, which keeps the filter stable.
        const double f = 2 * std::sin(M_PI * std::min(fc, kRate / 6.0) / kRate);
        const double in = white();
        low += f * band;
        const double high = in - low - band / q;
        band += f * high;
        out[start + i] += static_cast<float>(gain * envelope(t, attack, tau) * band);
    }
}

void Synth::level(Buffer& b, double targetRms, double peakLimit) {
    const std::size_t win = samples(0.05);
    double loudest = 0;
    // Windows of 2205 samples overlap by half, so a loud moment on a window border still counts in
    // full in a neighbour.
    for (std::size_t s = 0; s + 1 < b.size(); s += win / 2) {
        double sum = 0;
        const std::size_t end = std::min(b.size(), s + win);
        for (std::size_t i = s; i < end; ++i) sum += static_cast<double>(b[i]) * b[i];
        loudest = std::max(loudest, std::sqrt(sum / static_cast<double>(end - s)));
    }
    // Silent or empty buffers stay as they are; the gain below would divide by zero.
    if (loudest <= 0) return;
    const double g = targetRms / loudest;
    for (auto& v : b) {
        // peakLimit is where the curve starts to bend, with full scale as the ceiling: at a limit
        // of 0.8, an x of 1.0 becomes about 0.95.
        const double x = v * g;
        // Soft knee above the limit keeps transients from clipping.
        v = static_cast<float>(std::fabs(x) <= peakLimit ? x : std::copysign(peakLimit + (1 - peakLimit) *
                                                           std::tanh((std::fabs(x) - peakLimit) / (1 - peakLimit)), x));
    }
}

void Synth::edges(Buffer& b) {
    // The lengths are capped by the buffer, so in a very short one the two fades overlap and
    // multiply.
    const std::size_t fadeIn = std::min(b.size(), samples(0.002)), fadeOut = std::min(b.size(), samples(0.01));
    for (std::size_t i = 0; i < fadeIn; ++i) b[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    for (std::size_t i = 0; i < fadeOut; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
}

}  // namespace sounds
