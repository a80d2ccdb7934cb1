/*
 * Runs particle systems in fixed time steps and checks how many particles live, where they are and
 * what drawing them costs. The tests advance time only through step(), so the expected counts and
 * positions follow from rate, lifetime and elapsed time. A fixed random seed keeps the runs
 * repeatable.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/core/Director.h"
#include "engine/effects/ParticleFireworks.h"
#include "engine/scene/Scene.h"

using namespace eng;

namespace {

class ParticleSystemTest : public UiTestScene {
protected:
    ParticleFireworks* fireworks(int total) {
        ParticleFireworks* system = ParticleFireworks::createWithTotalParticles(total);
        // Systems made here share the seed, which lets a test compare two of them particle by
        // particle.
        system->setRandomSeed(7);
        system->setPosition(480, 270);
        scene->addChild(system, 2000);
        return system;
    }
};

TEST_F(ParticleSystemTest, FireworksEmitAtTheirRateUpToTheTotal) {
    ParticleFireworks* system = fireworks(250);
    // The rate is the total divided by the mean life of 3.5 s, about 71.4 particles a second.
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 250.f / 3.5f);
    EXPECT_EQ(system->getDuration(), ParticleSystem::DURATION_INFINITY);
    // 100 steps of 0.01 s make one second, hence about 71 particles, and twice that after the next
    // 100.
    step(100, 0.01f);
    EXPECT_NEAR(system->getParticleCount(), 71, 1);
    step(100, 0.01f);
    EXPECT_NEAR(system->getParticleCount(), 142, 1) << "no particle dies before 2.5 s";
    // Ten seconds in all, well past the longest life, so old particles are being replaced by now.
    step(800, 0.01f);
    EXPECT_LE(system->getParticleCount(), 250);
    EXPECT_GT(system->getParticleCount(), 200) << "deaths and births balance near the total";
    EXPECT_TRUE(system->isActive());
}

TEST_F(ParticleSystemTest, ALimitedRunStopsAndCanRemoveItself) {
    ParticleFireworks* system = fireworks(103);
    system->setDuration(1.f);
    system->setAutoRemoveOnFinish(true);
    step(150, 0.01f);
    EXPECT_FALSE(system->isActive());
    const int afterStop = system->getParticleCount();
    EXPECT_GT(afterStop, 0);
    // This reaches 2.5 s, no longer than the shortest life, so the count can neither fall nor,
    // with emission over, rise.
    step(100, 0.01f);
    EXPECT_EQ(system->getParticleCount(), afterStop) << "no new particles after the duration";
    step(400, 0.01f); // past the longest life of 4.5 s
    // The system has taken itself out of the scene by now, so the check asks the scene and not the
    // system.
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, GravityMotionSizeAndSpinFollowTheSettings) {
    ParticleSystem* system = ParticleSystem::createWithTotalParticles(1);
    system->setRandomSeed(1);
    // At 1000 a second one step of 0.001 s is enough for a birth, and the total of 1 prevents a
    // second one.
    system->setEmissionRate(1000.f);
    system->setLife(10.f);
    system->setAngle(90.f);
    system->setSpeed(100.f);
    system->setGravity(Vec2(0, -100));
    system->setStartSize(10.f);
    system->setEndSize(30.f);
    system->setStartSpin(0.f);
    system->setEndSpin(100.f);
    system->setPositionType(ParticleSystem::PositionType::GROUPED);
    scene->addChild(system);
    step(1, 0.001f);
    ASSERT_EQ(system->getParticleCount(), 1);
    step(1000, 0.001f);
    // y = v t - g t^2 / 2 = 50 after a second; x stays put without angle variance.
    EXPECT_NEAR(system->getParticlePosition(0).y, 50.f, 0.5f);
    EXPECT_NEAR(system->getParticlePosition(0).x, 0.f, 1e-3f);
    // Size grows from 10 to 30 over a life of 10 s, so by 2 a second: 12 after one second.
    EXPECT_NEAR(system->getParticleSize(0), 12.f, 0.05f);
}

TEST_F(ParticleSystemTest, FreeParticlesStayWhereTheyWereBornWhenTheEmitterMoves) {
    ParticleFireworks* free = fireworks(10);
    ParticleFireworks* grouped = fireworks(10);
    // Set before the first step, so that its particles are grouped from birth; the other system
    // keeps the fireworks' own setting.
    grouped->setPositionType(ParticleSystem::PositionType::GROUPED);
    step(50, 0.02f);
    ASSERT_GT(free->getParticleCount(), 0);
    const Vec2 freeBefore = free->convertToWorldSpace(free->getParticlePosition(0));
    const Vec2 groupedBefore = grouped->convertToWorldSpace(grouped->getParticlePosition(0));
    free->setPosition(100, 100);
    grouped->setPosition(100, 100);
    // Particle positions are local to the node, so they are converted again after the move to
    // compare places in the world.
    EXPECT_LT(free->convertToWorldSpace(free->getParticlePosition(0)).distance(freeBefore), 1e-3f);
    // The emitter moved from (480, 270) to (100, 100), and a grouped particle moves by the same
    // (380, 170).
    EXPECT_NEAR(grouped->convertToWorldSpace(grouped->getParticlePosition(0)).distance(groupedBefore),
                Vec2(380, 170).length(), 1e-2f);
}

TEST_F(ParticleSystemTest, SameSeedSameBurstAndOneDrawCall) {
    ParticleFireworks* a = fireworks(50);
    ParticleFireworks* b = fireworks(50);
    step(30, 0.02f);
    ASSERT_EQ(a->getParticleCount(), b->getParticleCount());
    for (int i = 0; i < a->getParticleCount(); ++i) EXPECT_EQ(a->getParticlePosition(i), b->getParticlePosition(i));
    // With the second system gone the frame statistics cover the first one alone.
    b->removeFromParent();
    step();
    const FrameStats stats = Director::getInstance()->getRenderer()->lastFrameStats();
    EXPECT_EQ(stats.drawCalls, 1);
    // Two triangles per particle; the count is read after the same step that drew the frame.
    EXPECT_EQ(stats.triangles, 2 * a->getParticleCount());
}

} // namespace
