/*
 * Registers scene factories under names and opens them through the director. A successful open
 * calls the factory once, and the following step makes its scene the running one. An unknown name
 * or a factory that returns null is logged as an error and leaves the running scene alone. The
 * fixture collects those errors and counts the scenes made.
 */
#include "app/ScreenCatalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace {

class ScreenCatalogueTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The catalogue is static, so names registered earlier would otherwise show up in these
        // tests.
        ScreenCatalogue::clear();
        eng::Log::setSink([this](eng::Log::Level level, const std::string& line) {
            if (level == eng::Log::Level::Error) errors.push_back(line);
        });
    }
    void TearDown() override {
        // The sink refers to this fixture, so it has to go before the fixture does.
        eng::Log::setSink(nullptr);
        EngineTest::TearDown();
    }
    // A factory for a scene named `name`, counting the scenes it made.
    ScreenCatalogue::Factory named(const std::string& name) {
        // The name is captured by value, because the factory runs long after the argument it was
        // made from is gone.
        return [this, name] {
            ++made;
            eng::Scene* scene = eng::Scene::create();
            scene->setName(name);
            return scene;
        };
    }
    static std::string running() {
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        return scene ? scene->getName() : "(none)";
    }

    std::vector<std::string> errors;
    int made = 0;
};

TEST_F(ScreenCatalogueTest, NamesKeepTheirFirstPlaceAndALaterAddReplacesTheFactory) {
    ScreenCatalogue::add("menu", "MenuLayer", named("first menu"));
    ScreenCatalogue::add("table", "TableLayer", named("table"));
    // Adding the name again swaps the factory but keeps its place in the order, so "menu" still
    // comes before "table".
    ScreenCatalogue::add("menu", "MenuLayer", named("second menu"));
    EXPECT_EQ(ScreenCatalogue::names(), (std::vector<std::string>{"menu", "table"}));
    EXPECT_TRUE(ScreenCatalogue::has("table"));
    EXPECT_FALSE(ScreenCatalogue::has("Table")) << "names are exact";
    EXPECT_EQ(ScreenCatalogue::create("menu")->getName(), "second menu");
}

TEST_F(ScreenCatalogueTest, OpenRunsTheFirstScreenAndReplacesTheRunningOne) {
    ScreenCatalogue::add("menu", "MenuLayer", named("menu"));
    ScreenCatalogue::add("rules", "RulesLayer", named("rules"));
    ASSERT_TRUE(ScreenCatalogue::open("menu"));
    // The director needs a step before the opened scene counts as the running one.
    step();
    EXPECT_EQ(running(), "menu");
    ASSERT_TRUE(ScreenCatalogue::open("rules"));
    step();
    EXPECT_EQ(running(), "rules");
    // Opening a screen makes its scene exactly once.
    EXPECT_EQ(made, 2);
}

TEST_F(ScreenCatalogueTest, AnUnknownNameOrAFailedScreenLeavesTheRunningScreenAndSaysSo) {
    ScreenCatalogue::add("menu", "MenuLayer", named("menu"));
    ScreenCatalogue::add("broken", "BrokenLayer", [] { return static_cast<eng::Scene*>(nullptr); });
    ASSERT_TRUE(ScreenCatalogue::open("menu"));
    step();
    EXPECT_EQ(ScreenCatalogue::create("lobby"), nullptr);
    EXPECT_FALSE(ScreenCatalogue::open("lobby"));
    EXPECT_FALSE(ScreenCatalogue::open("broken"));
    step();
    EXPECT_EQ(running(), "menu");
    // One error for each failure: creating "lobby", opening "lobby" and opening "broken". The last
    // entry therefore has to name "broken".
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("'lobby'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[2].find("'broken'"), std::string::npos) << errors[2];
}

}  // namespace
