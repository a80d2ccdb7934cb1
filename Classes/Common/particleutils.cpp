/*
 * Builds two celebration effects on the engine's fireworks particle system. Both functions ignore
 * a null node, configure a new emitter and add it to the node as the last step, at a z-order meant
 * to lie over the screen's content. Neither returns the emitter.
 */
#include "Common/particleutils.h"

#include "engine/effects/ParticleFireworks.h"

namespace {

// Above everything a screen lays out.
constexpr int kEffectZOrder = 2000;

}  // namespace

void particleutils::addFireworkParticle(eng::Node* node) {
    if (!node) return;
    constexpr int total = 250;
    constexpr float life = 3.5f;
    auto* effect = eng::ParticleFireworks::createWithTotalParticles(total);
    effect->setEmitterMode(eng::ParticleSystem::Mode::GRAVITY);
    // The emitter does not run out by itself; it goes on until something else stops or removes it.
    effect->setDuration(eng::ParticleSystem::DURATION_INFINITY);
    // Gravity works against the upward launch: at speed 180 and a pull of 90, a particle sent
    // straight up peaks after two seconds and falls for the rest of its 3.5.
    effect->setGravity(eng::Vec2(0.f, -90.f));
    effect->setSpeed(180.f);
    effect->setSpeedVar(50.f);
    effect->setRadialAccel(0.f);
    effect->setRadialAccelVar(0.f);
    effect->setAngle(90.f);
    effect->setAngleVar(20.f);
    effect->setLife(life);
    effect->setLifeVar(1.f);
    effect->setStartSize(8.f);
    effect->setStartSizeVar(2.f);
    effect->setEndSize(eng::ParticleSystem::START_SIZE_EQUAL_TO_END_SIZE);
    // 250 over 3.5 is about 71 particles a second, so the count alive settles near the total as
    // old ones expire.
    effect->setEmissionRate(total / life);
    const eng::Color4F start(eng::Color4B(126, 126, 126, 255));
    const eng::Color4F end(eng::Color4B(26, 26, 26, 55));
    effect->setStartColor(start);
    effect->setStartColorVar(start);
    effect->setEndColor(end);
    effect->setEndColorVar(end);
    effect->setScale(1.f);
    // The centre is taken once; resizing the node later does not move the effect.
    const eng::Size size = node->getContentSize();
    effect->setPosition(size.width / 2.f, size.height / 2.f);
    node->addChild(effect, kEffectZOrder);
}

void particleutils::addConfettyParticle(eng::Node* node) {
    if (!node) return;
    // Settings not made below, such as the emission rate, stay as the fireworks system sets them
    // up.
    auto* effect = eng::ParticleFireworks::createWithTotalParticles(103);
    effect->setEmitterMode(eng::ParticleSystem::Mode::GRAVITY);
    effect->setGravity(eng::Vec2(0.f, -10.f));
    effect->setSpeed(95.f);
    effect->setAngle(45.f);
    effect->setLife(3.f);
    effect->setColor(eng::Color3B::WHITE);
    effect->setScale(2.1f);
    effect->setPosition(0.f, 0.f);
    node->addChild(effect, kEffectZOrder);
}
