/*
 * Builds an autoreleased particle system and fills in a preset on top of the base initialisation,
 * which has to run first because the emission rate is worked out from the particle limit it sets.
 */
#include "engine/effects/ParticleFireworks.h"

namespace eng {

ParticleFireworks* ParticleFireworks::create() { return createWithTotalParticles(DEFAULT_TOTAL_PARTICLES); }

ParticleFireworks* ParticleFireworks::createWithTotalParticles(int numberOfParticles) {
    auto* system = new ParticleFireworks();
    system->initWithTotalParticles(numberOfParticles);
    system->autorelease();
    return system;
}

bool ParticleFireworks::initWithTotalParticles(int numberOfParticles) {
    ParticleSystem::initWithTotalParticles(numberOfParticles);
    setDuration(DURATION_INFINITY);
    setEmitterMode(Mode::GRAVITY);
    setGravity(Vec2(0.f, -90.f));
    setRadialAccel(0.f);
    setRadialAccelVar(0.f);
    setSpeed(180.f);
    setSpeedVar(50.f);
    setAngle(90.f);
    setAngleVar(20.f);
    setLife(3.5f);
    setLifeVar(1.f);
    setStartSize(8.f);
    setStartSizeVar(2.f);
    setEndSize(START_SIZE_EQUAL_TO_END_SIZE);
    setStartColor(Color4F(0.5f, 0.5f, 0.5f, 1.f));
    setStartColorVar(Color4F(0.5f, 0.5f, 0.5f, 0.1f));
    setEndColor(Color4F(0.1f, 0.1f, 0.1f, 0.2f));
    setEndColorVar(Color4F(0.1f, 0.1f, 0.1f, 0.2f));
    // Spreads the limit over one average lifetime: 1500 particles living 3.5 seconds give about
    // 429 a second. A later change of life or limit leaves this rate as it is.
    setEmissionRate(getTotalParticles() / getLife());
    setBlendAdditive(false);
    return true;
}

} // namespace eng
