/*
 * Checks that each effect is added to a node as a child with its own place and emitter settings.
 * No clock step is taken, so the values read are those set when the effect was added.
 */
#include <gtest/gtest.h>

#include "Common/particleutils.h"
#include "engine/base/RefPtr.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

class ParticleUtils : public EngineTest {};

TEST_F(ParticleUtils, EffectsGoOnTopOfTheNode) {
    eng::RefPtr<eng::Node> node(eng::Node::create());
    node->setContentSize({400, 300});
    particleutils::addFireworkParticle(node.get());
    particleutils::addConfettyParticle(node.get());
    // A null node is accepted and adds nothing, so the count below stays at two.
    particleutils::addFireworkParticle(nullptr);
    ASSERT_EQ(node->getChildren().size(), 2u);

    // Both effects share one z order, so the order of adding decides their index.
    auto* fireworks = dynamic_cast<eng::ParticleSystem*>(node->getChildren()[0]);
    auto* confetti = dynamic_cast<eng::ParticleSystem*>(node->getChildren()[1]);
    ASSERT_TRUE(fireworks && confetti);
    EXPECT_EQ(fireworks->getLocalZOrder(), 2000);
    // Half of 400 by 300, the centre of the node.
    EXPECT_EQ(fireworks->getPosition(), eng::Vec2(200, 150));
    EXPECT_EQ(fireworks->getTotalParticles(), 250);
    EXPECT_FLOAT_EQ(fireworks->getEmissionRate(), 250 / 3.5f);
    EXPECT_EQ(fireworks->getDuration(), eng::ParticleSystem::DURATION_INFINITY);
    // Colour channels are floats from 0 to 1, so the byte value is divided by 255.
    EXPECT_FLOAT_EQ(fireworks->getStartColor().r, 126 / 255.f);

    EXPECT_EQ(confetti->getLocalZOrder(), 2000);
    EXPECT_EQ(confetti->getPosition(), eng::Vec2(0, 0));
    EXPECT_EQ(confetti->getTotalParticles(), 103);
    EXPECT_EQ(confetti->getGravity(), eng::Vec2(0, -10));
    EXPECT_FLOAT_EQ(confetti->getScale(), 2.1f);
}
