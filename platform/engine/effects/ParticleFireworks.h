#pragma once
// The fireworks look: a fountain thrown upwards that falls back under gravity, grey particles
// fading to dark. Callers start from it and change what their effect needs (confetti included).

#include "engine/effects/ParticleSystem.h"

namespace eng {

/// A ParticleSystem preset: endless emission in gravity mode.
class ParticleFireworks : public ParticleSystem {
public:
    static constexpr int DEFAULT_TOTAL_PARTICLES = 1500;

    static ParticleFireworks* create();
    static ParticleFireworks* createWithTotalParticles(int numberOfParticles);

protected:
    ParticleFireworks() = default;
    bool initWithTotalParticles(int numberOfParticles);
};

} // namespace eng
