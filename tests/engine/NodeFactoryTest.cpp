/*
 * Checks how the node factory creates objects: it builds the node, runs its init if it has one,
 * and hands it out owned by the autorelease pool, or returns null when init fails. Small node
 * classes cover the different forms of init, and two global counters record how often init and the
 * destructor ran.
 */
#include "engine/scene/NodeFactory.h"

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

int g_inits = 0;
int g_destroyed = 0;

// The shapes the game's classes come in: no init at all, a private init reached through the
// friend declaration, and an init overridden further down.
class Plain : public Node {
    friend class eng::NodeFactory;
    Plain() = default;
};

class Guarded : public Node {
public:
    // Lets a test choose the result of init, which takes no arguments.
    static bool succeeds;
    ~Guarded() override { ++g_destroyed; }

private:
    friend class eng::NodeFactory;
    Guarded() = default;
    bool init() {
        ++g_inits;
        return succeeds;
    }
};
bool Guarded::succeeds = true;

class Panel : public Node {
public:
    // Fails on purpose: if the factory ran this init instead of the override, the caller would get
    // null.
    virtual bool init() { return false; }
};
class DerivedPanel : public Panel {
public:
    bool init() override {
        ++g_inits;
        return true;
    }
};

class NodeFactoryTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The counters and the flag are globals and outlive a test, so each one starts from known
        // values.
        g_inits = g_destroyed = 0;
        Guarded::succeeds = true;
    }
};

TEST_F(NodeFactoryTest, HandsOutPooledNodesSetUpByTheirOwnInit) {
    AutoreleasePool* pool = AutoreleasePool::getInstance();
    Plain* plain = NodeFactory::create<Plain>();
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(pool->contains(plain));

    Guarded* guarded = NodeFactory::create<Guarded>();
    ASSERT_NE(guarded, nullptr);
    EXPECT_TRUE(pool->contains(guarded));
    EXPECT_EQ(g_inits, 1);

    DerivedPanel* panel = NodeFactory::create<DerivedPanel>();
    ASSERT_NE(panel, nullptr) << "the most derived init is the one that runs";
    EXPECT_EQ(g_inits, 2);
    EXPECT_EQ(plain->getReferenceCount(), 1u) << "the pool holds the only reference";
}

TEST_F(NodeFactoryTest, AFailedInitGivesNullAndFreesTheNodeAtOnce) {
    Guarded::succeeds = false;
    // Taken beforehand, so an unchanged size shows that the failed node was not left in the pool.
    const std::size_t pooled = AutoreleasePool::getInstance()->size();
    EXPECT_EQ(NodeFactory::create<Guarded>(), nullptr);
    EXPECT_EQ(g_inits, 1);
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(AutoreleasePool::getInstance()->size(), pooled);
}

}  // namespace
