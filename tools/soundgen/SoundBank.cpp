#include "SoundBank.h"

#include <cmath>

namespace sounds {

Synth::Buffer SoundBank::cardFlick(uint32_t seed, double pitch, double length) {
    // A card leaving the hand: a bright snap followed by a short airy slide.
    Synth s(seed);
    Synth::Buffer b;
    s.noise(b, 0, 0.02, 3500 * pitch, 2500 * pitch, 1.2, 1.0, 0.0008, 0.006);
    s.noise(b, 0.004, length, 2200 * pitch, 900 * pitch, 0.8, 0.55, 0.01, length / 3);
    return b;
}

std::vector<SoundBank::Sound> SoundBank::all() {
    std::vector<Sound> out;
    auto add = [&](const std::string& file, Synth::Buffer b) { out.push_back({file, std::move(b)}); };

    add("sounds/card_move_0.mp3", cardFlick(1, 1.0, 0.12));
    add("sounds/card_move_1.mp3", cardFlick(2, 1.12, 0.10));
    add("sounds/card_move_2.mp3", cardFlick(3, 0.9, 0.14));
    {  // A computer's card: the same gesture, softer and lower.
        Synth::Buffer b = cardFlick(4, 0.75, 0.13);
        add("sounds/card_move_bot_0.mp3", b);
    }
    {  // Dealing: a quick run of flicks.
        Synth::Buffer b;
        for (int i = 0; i < 9; ++i) {
            Synth::Buffer f = cardFlick(10 + i, 0.9 + (i % 3) * 0.08, 0.06);
            const std::size_t at = Synth::samples(i * 0.065);
            if (b.size() < at + f.size()) b.resize(at + f.size(), 0.0f);
            for (std::size_t k = 0; k < f.size(); ++k) b[at + k] += f[k] * (i % 2 ? 0.8f : 1.0f);
        }
        add("sounds/card_distribute.mp3", b);
    }
    {  // Collecting a trick: the cards slide together across the cloth.
        Synth s(30);
        Synth::Buffer b;
        s.noise(b, 0, 0.32, 700, 2400, 0.7, 0.8, 0.08, 0.12);
        s.noise(b, 0.22, 0.06, 3000, 2600, 1.2, 0.6, 0.001, 0.01);
        add("sounds/card_draw_0.mp3", b);
    }
    {  // Passing three cards: a rising whoosh.
        Synth s(40);
        Synth::Buffer b;
        s.noise(b, 0, 0.42, 400, 3200, 0.9, 0.9, 0.2, 0.15);
        add("sounds/pass.mp3", b);
    }
    {  // Laying out the hand: a soft fan of tiny slides.
        Synth s(50);
        Synth::Buffer b;
        for (int i = 0; i < 5; ++i) s.noise(b, i * 0.05, 0.08, 1800, 1200, 0.8, 0.5, 0.01, 0.025);
        add("sounds/dragging.mp3", b);
    }
    {  // A button: a short woody tick.
        Synth s(60);
        Synth::Buffer b;
        Synth::tone(b, 0, 0.05, 1800, 1500, 0.8, 0.0005, 0.008);
        s.noise(b, 0, 0.02, 4000, 4000, 1.5, 0.4, 0.0003, 0.003);
        add("sounds/click.mp3", b);
    }
    {  // A chip on the stake slider: one clink.
        Synth::Buffer b;
        Synth::bell(b, 0, 2400, 0.6, 0.05);
        Synth::bell(b, 0.05, 3100, 0.35, 0.04);
        add("sounds/gold.mp3", b);
    }
    {  // Accepting a reward: a cascade of coins and a chime.
        Synth::Buffer b;
        const double f[] = {2300, 2900, 2600, 3300, 2500, 3100, 2800, 3500};
        for (int i = 0; i < 8; ++i) Synth::bell(b, i * 0.06, f[i], 0.4, 0.05);
        Synth::bell(b, 0.5, 1568, 0.5, 0.25);
        add("sounds/gift_accept.mp3", b);
    }
    {  // Results: a rising arpeggio of bells.
        Synth::Buffer b;
        const double notes[] = {523.25, 659.25, 783.99, 1046.5};
        for (int i = 0; i < 4; ++i) Synth::bell(b, i * 0.11, notes[i], 0.5, 0.22);
        add("sounds/bonus.mp3", b);
    }
    {  // A won match: a crowd clapping, swelling and dying away.
        Synth s(70);
        Synth::Buffer b;
        uint32_t r = 71;
        for (int i = 0; i < 170; ++i) {
            r = r * 1664525u + 1013904223u;
            const double t = (r >> 8) % 10000 / 10000.0 * 2.2;
            r = r * 1664525u + 1013904223u;
            const double centre = 900 + (r >> 8) % 1000;
            const double swell = std::sin(M_PI * std::min(1.0, t / 2.2));
            s.noise(b, t, 0.04, centre, centre * 0.8, 1.1, 0.5 * (0.3 + swell), 0.001, 0.012);
        }
        add("sounds/applause.mp3", b);
    }
    {  // Refused: two low buzzy notes going down.
        Synth::Buffer b;
        for (int h = 1; h <= 5; h += 2) {
            Synth::tone(b, 0, 0.16, 220.0 * h, 220.0 * h, 0.5 / h, 0.005, 0.12);
            Synth::tone(b, 0.17, 0.22, 165.0 * h, 165.0 * h, 0.5 / h, 0.005, 0.15);
        }
        add("sounds/error.mp3", b);
    }
    {  // End of a deal: a friendly two-note chime.
        Synth::Buffer b;
        Synth::bell(b, 0, 880, 0.5, 0.18);
        Synth::bell(b, 0.14, 1318.5, 0.5, 0.25);
        add("sounds/notification_0.mp3", b);
    }
    {  // The Queen of Spades: a dark low chord with a shimmer on top.
        Synth s(80);
        Synth::Buffer b;
        const double chord[] = {110, 130.81, 164.81, 220};
        for (double f : chord) {
            Synth::tone(b, 0, 1.0, f, f * 0.99, 0.35, 0.01, 0.4);
            Synth::tone(b, 0, 1.0, f * 2, f * 2, 0.12, 0.01, 0.3);
        }
        s.noise(b, 0.05, 0.7, 5000, 7000, 2.0, 0.15, 0.2, 0.2);
        add("sounds/queenspades.mp3", b);
    }
    {  // Hearts broken: a glassy crack and falling shards.
        Synth s(90);
        Synth::Buffer b;
        s.noise(b, 0, 0.12, 3000, 1500, 0.6, 1.0, 0.001, 0.03);
        uint32_t r = 91;
        for (int i = 0; i < 14; ++i) {
            r = r * 1664525u + 1013904223u;
            const double f = 2500 + (r >> 8) % 3500;
            Synth::bell(b, 0.05 + i * 0.045, f, 0.25, 0.06);
        }
        add("sounds/special_0.wav", b);
    }
    {  // The Jack of Diamonds: a sparkling upward glissando.
        Synth::Buffer b;
        for (int i = 0; i < 10; ++i) Synth::bell(b, i * 0.05, 1046.5 * std::pow(2.0, i / 7.0), 0.35, 0.12);
        add("sounds/special_1.wav", b);
    }
    {  // Shooting the moon: a rising sweep into a bright major chord.
        Synth s(100);
        Synth::Buffer b;
        s.noise(b, 0, 0.6, 300, 4000, 0.9, 0.6, 0.5, 0.1);
        Synth::tone(b, 0, 0.6, 200, 800, 0.3, 0.4, 0.2);
        const double chord[] = {523.25, 659.25, 783.99, 1046.5};
        for (double f : chord) Synth::tone(b, 0.55, 0.9, f, f, 0.3, 0.01, 0.35);
        add("sounds/special_2.wav", b);
    }
    for (auto& s : out) {
        Synth::level(s.samples, 0.18, 0.9);
        Synth::edges(s.samples);
    }
    return out;
}

}  // namespace sounds
