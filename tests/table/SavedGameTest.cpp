#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "Common/Operations.h"
#include "Common/SavedJson.h"
#include "TableScene.h"
#include "app/FileOperation.h"
#include "app/Localization.h"
#include "app/StorageNotices.h"
#include "app/ThirdPartyManager.h"
#include "app/Settings.h"
#include "cards/Card.h"
#include "cards/Deck.h"
#include "cards/Game.h"
#include "cards/Hearts.h"
#include "cards/PlayoutRandom.h"
#include "cards/QuietTable.h"
#include "cards/Shuffler.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/base/Log.h"
#include "engine/testing/SceneQuery.h"
#include "engine/testing/SyntheticInput.h"
#include "table/GameSceneVexo.h"

namespace {

using Totals = std::array<int, 4>;

std::string savedText() { return FileOperation::readFromFile(GameSceneVexo::kSavedGame, true); }

class SavedGameTest : public TableScene {
protected:
    void SetUp() override {
        TableScene::SetUp();
        // Every draw of the game's own source gives the same value, so a restore, which draws a
        // few of them, leaves the match's later draws as they were.
        Operations::setRandomSource([] { return 12345u; });
    }

    // Every match starts from the same profile (the end of a deal changes the computer strength)
    // and the same draws.
    void freshStart() {
        table = nullptr;
        eng::Director::getInstance()->replaceScene(eng::Scene::create());
        step(2, frameTime);
        profile.reset();
        profile = std::make_unique<InMemoryProfile>();
        settings->gameSpeed = 7;
        settings->setNumberOfGamesPlayed(1);
        settings->setNumberOfGamesUpperLimit(0);
        settings->passCards = true;
        settings->losingScore = 50;
        settings->jackOfDiamonds = true;
        settings->queenOfSpades = true;
        reseed();
    }
    void TearDown() override {
        PlayoutRandom::seed(std::nullopt);
        TableScene::TearDown();
    }

    // The shuffles and the computer players' play-outs from here on replay exactly.
    void reseed() {
        PlayoutRandom::seed(99);
        auto next = std::make_shared<std::uint32_t>(500);
        Shuffler::setSeedSource([next] { return (*next)++; });
    }

    GameSceneVexo* runningTable() const {
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        return scene ? scene->getChildByName<GameSceneVexo>("GameSceneVexo") : nullptr;
    }

    // Plays a whole match. When `moment` first holds, the match is saved there; with `resume` the
    // table is closed and the match goes on from the saved file on a new table, otherwise it goes
    // on where it is after the same random draws as a restore. The final totals, or none when
    // the match did not end.
    std::optional<Totals> playMatch(const std::function<bool(GameSceneVexo&)>& moment, bool resume,
                                    bool* sawMoment = nullptr) {
        freshStart();
        if (!openTable()) return std::nullopt;
        bool saved = false;
        Totals totals{};
        for (float t = 0; t < 600; t += frameTime) {
            // No beginner deals: they draw cards until they fit, which a source that always gives
            // the same value never does.
            settings->setNumberOfGamesPlayed(1);
            settings->setNumberOfGamesUpperLimit(0);
            table = runningTable();
            if (!table) return eng::Director::getInstance()->isSceneReplacementPending() ? std::optional<Totals>() : totals;
            if (table->hearts && table->hearts->game) {
                totals = {};
                for (const std::vector<int>& deal : table->hearts->game->handHistory)
                    for (std::size_t seat = 0; seat < 4; ++seat) totals[seat] += deal[seat];
            }
            if (moment && !saved && table->humanPlayerBox && moment(*table)) {
                saved = true;
                if (sawMoment) *sawMoment = true;
                table->saveGame();
                rapidjson::Document doc;
                SavedJson::parse(savedText(), doc);
                reseed();
                if (resume) {
                    eng::Director::getInstance()->replaceScene(GameSceneVexo::createForSavedGame());
                    step(1, frameTime);
                    continue;
                }
                Hearts scratch;
                QuietTable quiet;
                scratch.playTheGame(&quiet, doc);
            }
            moveIfAsked();
            step(1, frameTime);
        }
        return std::nullopt;
    }
};

// Saves at scripted moments of a match restore and finish it as the match would have finished
// unbroken: same deals, same cards, same totals.
TEST_F(SavedGameTest, ASaveAtAnyMomentRestoresAndFinishesWithTheSameTotals) {
    auto trickOf = [](int size) {
        return [size](GameSceneVexo& t) {
            const Game& g = *t.hearts->game;
            const TablePhase& p = t.phase();
            return g.trickNumber >= 2 && static_cast<int>(g.trick.size()) == size && p.handReady() && !p.cardMoving() &&
                   t.tableCards.size() == static_cast<std::size_t>(size) && !p.effectRunning();
        };
    };
    bool rigged = false;
    struct Moment {
        const char* name;
        std::function<bool(GameSceneVexo&)> at;
    };
    auto in = [](TablePhase::Phase phase) { return [phase](GameSceneVexo& t) { return t.phase().now() == phase; }; };
    const std::vector<Moment> moments = {
        {"passing, one card chosen",
         [](GameSceneVexo& t) {
             return t.phase().now() == TablePhase::Passing && t.passCardIndexes.size() == 3 && t.passCardIndexes[0] != -1;
         }},
        {"passing, the cards flying away", in(TablePhase::Exchanging)},
        {"trick empty, lead to come", trickOf(0)},
        {"one card in the trick", trickOf(1)},
        {"two cards in the trick", trickOf(2)},
        {"three cards in the trick", trickOf(3)},
        {"the human's card in flight",
         [](GameSceneVexo& t) {
             return t.hearts->game->trickNumber >= 2 && t.phase().now() == TablePhase::CardInFlight && t.phase().cardMoving();
         }},
        {"an effect on screen", in(TablePhase::EffectOnScreen)},
        {"the score table", in(TablePhase::ScoreTable)},
        {"the last trick full",
         [](GameSceneVexo& t) { return t.hearts->game->trickNumber == 13 && t.hearts->game->trick.size() == 4; }},
        {"the last trick being collected",
         [](GameSceneVexo& t) { return t.hearts->game->trickNumber == 14 && t.phase().now() == TablePhase::CollectingTrick; }},
        {"the moon-shot wait",
         [&rigged](GameSceneVexo& t) {
             Game& g = *t.hearts->game;
             // West takes every point of the first deal.
             if (!rigged && g.handsDealt == 1 && g.trickNumber == 14 && !g.dealRecorded) {
                 rigged = true;
                 g.handPoints = {26, 0, 0, 0};
             }
             return t.phase().now() == TablePhase::DealEnd;
         }},
    };
    const std::optional<Totals> plain = playMatch(nullptr, false);
    ASSERT_TRUE(plain) << "the unbroken match ends";
    for (const Moment& m : moments) {
        bool seen = false;
        rigged = false;
        const std::optional<Totals> unbroken = playMatch(m.at, false, &seen);
        ASSERT_TRUE(seen) << m.name << ": the moment came";
        rigged = false;
        seen = false;
        const std::optional<Totals> restored = playMatch(m.at, true, &seen);
        ASSERT_TRUE(seen) << m.name;
        ASSERT_TRUE(unbroken && restored) << m.name << ": both matches end";
        EXPECT_EQ(*restored, *unbroken) << m.name;
        EXPECT_EQ(savedText(), "{}") << m.name << ": the end of the match clears the saved game";
    }
}

// The table's own members of the file are read type-checked: a missing member or one of another
// type takes its default, a picture index outside the 33 avatars keeps the new table's own.
TEST_F(SavedGameTest, TheTablesMembersAreReadTypeCheckedWithTheirDefaults) {
    freshStart();
    ASSERT_NE(openTable(), nullptr);
    ASSERT_TRUE(stepUntil([this] { return table->passPanel != nullptr; }, 5));
    table->saveGame();
    const std::string text = savedText();
    struct Case {
        const char* name;
        std::function<void(rapidjson::Document&)> edit;
        int review;
        bool below;
        int picture;  // -1: any of the new table's
    };
    auto set = [](const char* key, auto value) {
        return [key, value](rapidjson::Document& d) { d[key] = rapidjson::Value(value); };
    };
    const Case cases[] = {
        {"as written", [](rapidjson::Document&) {}, 1, false, -2},
        {"five reviews", set("watchSeeLeft", 5), 1, false, -2},
        {"two reviews, the first too many", set("watchSeeLeft", 2), 1, false, -2},
        {"no review left", set("watchSeeLeft", 0), 0, false, -2},
        {"review count missing", [](rapidjson::Document& d) { d.RemoveMember("watchSeeLeft"); }, 1, false, -2},
        {"review count a text", [](rapidjson::Document& d) { d["watchSeeLeft"].SetString("0"); }, 1, false, -2},
        {"put-below missing", [](rapidjson::Document& d) { d.RemoveMember("PassCardsPutBelow"); }, 1, true, -2},
        {"put-below true", set("PassCardsPutBelow", true), 1, true, -2},
        {"put-below a number", set("PassCardsPutBelow", 1), 1, false, -2},
        {"picture 7", set("botPlayerPictureIndexes0", 7), 1, false, 7},
        {"picture 33", set("botPlayerPictureIndexes0", 33), 1, false, -1},
        {"picture -1", set("botPlayerPictureIndexes0", -1), 1, false, -1},
        {"picture a text", [](rapidjson::Document& d) { d["botPlayerPictureIndexes0"].SetString("7"); }, 1, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rapidjson::Document doc;
        ASSERT_TRUE(SavedJson::parse(text, doc));
        const int written = doc["botPlayerPictureIndexes0"].GetInt();
        c.edit(doc);
        rapidjson::StringBuffer out;
        rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(out);
        doc.Accept(writer);
        ASSERT_TRUE(FileOperation::writeToFile(GameSceneVexo::kSavedGame, out.GetString(), true));
        eng::Director::getInstance()->replaceScene(GameSceneVexo::createForSavedGame());
        // The restore clears the file as soon as it has read it.
        ASSERT_TRUE(stepUntil([this] { return savedText() == "{}" && (table = runningTable()) && table->humanPlayerBox; }, 3));
        EXPECT_EQ(table->watchSeeLeft, c.review);
        EXPECT_EQ(table->passCardsPutBelow, c.below);
        EXPECT_TRUE(table->phase().passingPhase()) << "saved with the passing panel open";
        const int picture = table->botPictureIndexes[0];
        EXPECT_EQ(picture, c.picture == -2 ? written : c.picture >= 0 ? c.picture : picture);
        if (c.picture == -1) {
            EXPECT_NE(picture, doc["botPlayerPictureIndexes0"].IsInt() ? doc["botPlayerPictureIndexes0"].GetInt() : -5);
        }
        EXPECT_TRUE(picture >= 0 && picture <= 32) << picture;
    }
}

// The stake is paid before the table opens: a new match is on disk from its first deal, so a
// crash before any trip to the background resumes it instead of losing it with its stake.
TEST_F(SavedGameTest, ANewMatchIsOnDiskFromItsFirstDeal) {
    freshStart();
    std::vector<std::string> events;
    ThirdPartyManager::getInstance()->setSink([&](const ThirdPartyManager::Event& e) { events.push_back(e.action); });
    ASSERT_NE(openTable(), nullptr);
    ThirdPartyManager::getInstance()->setSink(nullptr);
    EXPECT_EQ(std::count(events.begin(), events.end(), "GAME_SAVE_GAME"), 0) << "no background step, no save event";
    const std::string id = table->hearts->game->matchId;
    rapidjson::Document doc;
    ASSERT_TRUE(SavedJson::parse(savedText(), doc));
    ASSERT_TRUE(doc.IsObject() && doc.HasMember("endendend202") && doc.HasMember("mid"));
    EXPECT_EQ(std::string(doc["mid"].GetString()), id);

    eng::Director::getInstance()->replaceScene(GameSceneVexo::createForSavedGame());
    ASSERT_TRUE(stepUntil([this] { return savedText() == "{}" && (table = runningTable()) && table->humanPlayerBox; }, 3));
    EXPECT_EQ(table->hearts->game->matchId, id);
    EXPECT_EQ(table->hearts->game->handsDealt, 1);
}

// The window closed while a new table still glides in: its stake is taken, so its match is dealt
// then and saved with it, and the table goes on with that one match when it comes back.
TEST_F(SavedGameTest, ATableSentToTheBackgroundBeforeItsFirstDealSavesItsMatch) {
    freshStart();
    std::vector<std::string> events;
    ThirdPartyManager::getInstance()->setSink([&](const ThirdPartyManager::Event& e) { events.push_back(e.action); });
    eng::Director* director = eng::Director::getInstance();
    eng::Scene* scene = GameSceneVexo::createScene();
    director->replaceScene(scene);
    step(1, frameTime);
    table = scene->getChildByName<GameSceneVexo>("GameSceneVexo");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->hearts->game, nullptr) << "still gliding in";
    table->enteredBackground();
    ASSERT_NE(table->hearts->game, nullptr);
    rapidjson::Document doc;
    ASSERT_TRUE(SavedJson::parse(savedText(), doc));
    ASSERT_TRUE(doc.IsObject() && doc.HasMember("mid"));
    EXPECT_EQ(std::string(doc["mid"].GetString()), table->hearts->game->matchId);

    const Game* match = table->hearts->game;
    ASSERT_TRUE(stepUntil([this] { return table->phase().handReady() && !table->handCards.empty(); }, 5));
    ThirdPartyManager::getInstance()->setSink(nullptr);
    EXPECT_EQ(table->hearts->game, match) << "the glide's end deals no second match";
    EXPECT_EQ(match->handsDealt, 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "ROUND_STARTED"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "GAME_SAVE_GAME_ENDED"), 1);
}

// "GAME_SAVE_GAME_ENDED" only for a save that reached the disk; a failed write claims nothing.
// The text of the message box on the running scene; empty when none is open.
std::string messageShown() {
    eng::Node* label = eng::testing::SceneQuery::find("ShowMessageView/lblMessage");
    return label ? eng::testing::SceneQuery::describe(label).content : "";
}

TEST_F(SavedGameTest, AFailedWriteClaimsNoSaveAndThePlayerIsToldOnce) {
    freshStart();
    ASSERT_NE(openTable(), nullptr);
    std::vector<std::string> events;
    ThirdPartyManager::getInstance()->setSink([&](const ThirdPartyManager::Event& e) { events.push_back(e.action); });
    table->saveGame();
    EXPECT_NE(std::find(events.begin(), events.end(), "GAME_SAVE_GAME_ENDED"), events.end());
    // A directory where the file goes: the rename onto it fails.
    const std::string path = FileOperation::pathFor(GameSceneVexo::kSavedGame);
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    events.clear();
    table->saveGame();
    EXPECT_NE(std::find(events.begin(), events.end(), "GAME_SAVE_GAME"), events.end());
    EXPECT_EQ(std::find(events.begin(), events.end(), "GAME_SAVE_GAME_ENDED"), events.end());
    EXPECT_FALSE(table->phase().busy()) << "the next save may run";

    StorageNotices::poll();
    EXPECT_EQ(messageShown(), Localization::localize("STORAGE_MATCH_NOT_SAVED"));
    eng::testing::pressBack();
    step(2, frameTime);
    table->saveGame();
    StorageNotices::poll();
    EXPECT_EQ(messageShown(), "") << "said once";

    std::filesystem::remove(path);
    events.clear();
    table->saveGame();
    ThirdPartyManager::getInstance()->setSink(nullptr);
    EXPECT_NE(std::find(events.begin(), events.end(), "GAME_SAVE_GAME_ENDED"), events.end());
}

// A match the start-up would not have let through (it was opened straight from the file): the
// table puts it aside as the start-up does, keeping what it read.
TEST_F(SavedGameTest, AMatchTheTableCannotPlayOnIsKeptAsDamaged) {
    freshStart();
    ASSERT_NE(openTable(), nullptr);
    for (int frame = 0; frame < 6000 && table->hearts->game->trickNumber < 3; ++frame) {
        moveIfAsked();
        step(1, frameTime);
    }
    ASSERT_GE(table->hearts->game->trickNumber, 3);
    table->saveGame();
    rapidjson::Document doc;
    ASSERT_TRUE(SavedJson::parse(savedText(), doc));
    doc["tcp"].SetBool(false);
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    doc.Accept(writer);
    const std::string damaged = buffer.GetString();
    ASSERT_TRUE(FileOperation::writeToFile(GameSceneVexo::kSavedGame, damaged, true));

    std::vector<std::string> warnings;
    eng::Log::setSink([&](eng::Log::Level level, const std::string& line) {
        if (level == eng::Log::Level::Warn && line.find("saved game:") == 0) warnings.push_back(line);
    });
    table = nullptr;
    eng::Director::getInstance()->replaceScene(GameSceneVexo::createForSavedGame());
    step(10, frameTime);
    eng::Log::setSink(nullptr);
    EXPECT_NE(eng::testing::SceneQuery::find("MainMenuScene"), nullptr);
    const std::string copy = FileOperation::pathFor(GameSceneVexo::kSavedGame) + ".damaged";
    EXPECT_TRUE(FileOperation::readFromFile(GameSceneVexo::kSavedGame + std::string(".damaged"), true) == damaged)
        << "the copy holds the match as it was read";
    ASSERT_EQ(warnings.size(), 1u) << ::testing::PrintToString(warnings);
    EXPECT_NE(warnings[0].find(copy), std::string::npos) << warnings[0];
    EXPECT_EQ(savedText(), "{}");
    StorageNotices::poll();
    EXPECT_EQ(messageShown(), Localization::localize("STORAGE_MATCH_SET_ASIDE"));
}

}  // namespace
