#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <random>
#include <sstream>

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "Common/Operations.h"
#include "Common/SavedJson.h"
#include "app/Settings.h"
#include "cards/Hearts.h"
#include "cards/Shuffler.h"
#include "support/HeadlessTable.h"
#include "support/InMemoryProfile.h"
#include "support/TestCards.h"

namespace {

std::string pretty(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return buffer.GetString();
}

rapidjson::Document parse(const std::string& text) {
    rapidjson::Document doc;
    SavedJson::parse(text, doc);
    return doc;
}

// A match saved by an earlier build, kept as players' files are: every later build must read it
// and write the same layout.
std::string recordedMatch() {
    std::ifstream in(std::string(HEARTS_SOURCE_DIR) + "/tests/save/data/known_position.json");
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// The JSON kind of a value, whole numbers apart from reals (a saved real is always written with
// its point).
std::string kindOf(const rapidjson::Value& v) {
    if (v.IsObject()) return "an object";
    if (v.IsArray()) return "an array";
    if (v.IsString()) return "a string";
    if (v.IsBool()) return "a boolean";
    if (v.IsInt64() || v.IsUint64()) return "a whole number";
    if (v.IsNumber()) return "a real";
    return "null";
}

// Where the layout of `written` leaves the recorded one, or empty when they agree: member names in
// their order, the kind of every value, and the layout of every array element (an empty array
// agrees with any). Values themselves are not compared, so another deal or another search draw
// changes nothing here.
std::string layoutDifference(const rapidjson::Value& written, const rapidjson::Value& recorded,
                             const std::string& at) {
    if (kindOf(written) != kindOf(recorded))
        return at + " is " + kindOf(written) + ", was " + kindOf(recorded);
    if (written.IsObject()) {
        auto w = written.MemberBegin();
        auto r = recorded.MemberBegin();
        for (; w != written.MemberEnd() && r != recorded.MemberEnd(); ++w, ++r) {
            const std::string name = w->name.GetString();
            if (name != r->name.GetString()) return at + ": \"" + name + "\" where \"" + r->name.GetString() + "\" was";
            if (std::string d = layoutDifference(w->value, r->value, at + "." + name); !d.empty()) return d;
        }
        if (w != written.MemberEnd()) return at + ": new member \"" + w->name.GetString() + "\"";
        if (r != recorded.MemberEnd()) return at + ": no member \"" + r->name.GetString() + "\"";
    }
    if (written.IsArray() && !written.Empty() && !recorded.Empty()) {
        for (const auto& element : written.GetArray())
            if (std::string d = layoutDifference(element, recorded[0], at + "[]"); !d.empty()) return d;
        for (const auto& element : recorded.GetArray())
            if (std::string d = layoutDifference(written[0], element, at + "[]"); !d.empty()) return d;
    }
    return "";
}

// A match played by the test seats from a seeded deal up to the middle of its sixth trick.
class SavedMatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings->setNumberOfGamesPlayed(1);
        game.playNewGame();
        game.passCards({0, 1, 2});
        table.humanChooser = [](InstantTable& t) {
            for (int i = 0; i < t.human.handSize(); ++i)
                if (t.human.hand[static_cast<std::size_t>(i)]->playable) return i;
            return 0;
        };
        table.afterCard = [this](InstantTable& t) {
            if (t.game->trickNumber == 6 && t.game->trick.size() == 2 && !savedText.empty()) return;
            if (t.game->trickNumber == 6 && t.game->trick.size() == 2) {
                rapidjson::Document doc(rapidjson::kObjectType);
                t.game->save(doc, doc.GetAllocator());
                savedText = pretty(doc);
            }
        };
        table.startPlay();
        ASSERT_FALSE(savedText.empty());
    }
    void TearDown() override {
        Shuffler::setSeedSource(nullptr);
        Operations::setRandomSource(nullptr);
    }

    // Seeded before the table's deck is built and shuffled, so the position is the same every run.
    struct Seeded {
        Seeded() {
            Shuffler::setSeedSource([this] { return static_cast<std::uint32_t>(random()); });
            Operations::setRandomSeed(5);
        }
        std::mt19937 random{17};
    } seeded;
    InMemoryProfile profile;
    HeadlessTable table;
    Game& game = *table.game;
    std::string savedText;
};

TEST_F(SavedMatchTest, RoundTripKeepsEveryMember) {
    // This build's save, taken apart from the live match (which has played on since), and the one
    // an earlier build made; both stop in the middle of the sixth trick.
    const struct {
        const char* whose;
        std::string text;
        bool earlier;
    } saves[] = {{"this build's", savedText, false}, {"an earlier build's", recordedMatch(), true}};
    for (const auto& [whose, text, earlier] : saves) {
        SCOPED_TRACE(whose);
        rapidjson::Document saved = parse(text);
        HeadlessTable other;
        Hearts hearts;
        hearts.playTheGame(&other, saved);
        ASSERT_FALSE(other.handNoneError) << hearts.game->restoreProblem();
        rapidjson::Document again(rapidjson::kObjectType);
        hearts.game->save(again, again.GetAllocator());
        // A save from before matches had an identity gets one of its own; the rest is kept.
        ASSERT_TRUE(again.HasMember("mid"));
        EXPECT_EQ(std::string(again["mid"].GetString()).size(), 16u);
        if (earlier) again.RemoveMember("mid");
        EXPECT_EQ(pretty(again), text);

        const Game& restored = *hearts.game;
        EXPECT_EQ(restored.trick.size(), 2u);
        EXPECT_EQ(restored.rounds.size(), 5u);
        if (earlier) {
            // What that file says, in the model's own terms: North led the eight of spades, East
            // followed with the two; West and the player hold eight cards, the others seven.
            ASSERT_EQ(restored.trick.size(), 2u);
            EXPECT_EQ(restored.trick[0]->suit, Suit::Spades);
            EXPECT_EQ(restored.trick[0]->value, CardValue::Eight);
            EXPECT_EQ(restored.trick[1]->value, CardValue::Two);
            std::vector<int> held;
            for (const Player* p : restored.players) held.push_back(p->handSize());
            EXPECT_EQ(held, (std::vector<int>{8, 7, 7, 8}));
        }
        for (const Card* c : restored.trick) {
            EXPECT_NE(std::find(restored.deck->cards.begin(), restored.deck->cards.end(), c),
                      restored.deck->cards.end())
                << "trick cards are the deck's own";
        }
        for (const auto& round : restored.rounds) {
            for (const Card* c : round->cards) {
                EXPECT_EQ(std::find(restored.deck->cards.begin(), restored.deck->cards.end(), c),
                          restored.deck->cards.end())
                    << "recorded tricks hold separate cards";
            }
        }
    }
}

TEST_F(SavedMatchTest, TheLayoutIsTheOneSavedMatchesHave) {
    const rapidjson::Document recorded = parse(recordedMatch());
    ASSERT_TRUE(recorded.IsObject());
    // The match's identity is the one member the earlier build did not write; it comes last.
    rapidjson::Document written = parse(savedText);
    ASSERT_TRUE(written.IsObject());
    ASSERT_STREQ((written.MemberEnd() - 1)->name.GetString(), "mid");
    written.RemoveMember("mid");
    EXPECT_EQ(layoutDifference(written, recorded, "match"), "");
}

TEST_F(SavedMatchTest, HostileBodiesAreRefusedCleanly) {
    struct Case {
        const char* what;
        std::function<void(rapidjson::Document&)> damage;
        bool refused;
    } cases[] = {
        {"untouched", [](rapidjson::Document&) {}, false},
        {"a fifth seat is ignored",
         [](rapidjson::Document& d) {
             rapidjson::Value extra(d["playerOrder"][0], d.GetAllocator());
             d["playerOrder"].PushBack(extra, d.GetAllocator());
         },
         false},
        {"first player out of range", [](rapidjson::Document& d) { d["fp"] = 7; }, true},
        {"a seat's hand of the wrong type", [](rapidjson::Document& d) { d["playerOrder"][1]["hand"] = "oops"; }, true},
        {"the deck lists of the wrong type", [](rapidjson::Document& d) { d["cardsPlayed"] = 3; }, true},
        {"a card held twice",
         [](rapidjson::Document& d) {
             rapidjson::Value copy(d["cardsPlayed"]["invertDeck"][0], d.GetAllocator());
             d["cardsPlayed"]["invertDeck"][1] = copy;
         },
         true},
        {"a six-card trick",
         [](rapidjson::Document& d) {
             for (int i = 0; i < 4; ++i) {
                 rapidjson::Value copy(d["cr"][0], d.GetAllocator());
                 d["cr"].PushBack(copy, d.GetAllocator());
             }
         },
         true},
        {"a card suit out of range", [](rapidjson::Document& d) { d["cardsPlayed"]["allCards"][0]["s"] = 9; }, true},
        {"strategy out of range", [](rapidjson::Document& d) { d["strt"] = 12; }, true},
        {"a hand card moved to another seat",
         [](rapidjson::Document& d) {
             rapidjson::Value card(d["playerOrder"][0]["hand"][0], d.GetAllocator());
             d["playerOrder"][2]["hand"].PushBack(card, d.GetAllocator());
         },
         true},
        {"not an object at all", [](rapidjson::Document& d) { d.SetArray(); }, true},
        // Only the Two of Clubs would then be allowed, and it went in the first trick: the seat to
        // play holds no card it may play.
        {"the two of clubs marked unplayed", [](rapidjson::Document& d) { d["tcp"] = false; }, true},
        // The table adds these up in ints.
        {"a deal's points of 2^31-1", [](rapidjson::Document& d) { d["ps1"] = INT_MAX; }, true},
        {"a finished deal's points of 2^31-1",
         [](rapidjson::Document& d) {
             rapidjson::Value deal(rapidjson::kObjectType);
             for (const char* key : {"psa0", "psa1", "psa2"}) deal.AddMember(rapidjson::StringRef(key), 0, d.GetAllocator());
             deal.AddMember("psa3", INT_MAX, d.GetAllocator());
             d["psa"].PushBack(deal, d.GetAllocator());
         },
         true},
        {"a seat's points of 2^31-1", [](rapidjson::Document& d) { d["playerOrder"][2]["p"] = INT_MAX; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rapidjson::Document doc = parse(savedText);
        c.damage(doc);
        HeadlessTable other;
        Hearts hearts;
        hearts.playTheGame(&other, doc);
        EXPECT_EQ(other.handNoneError, c.refused);
        if (c.refused) {
            for (const Player* p : hearts.game->players) EXPECT_TRUE(p->hand.empty());
            EXPECT_TRUE(hearts.game->trick.empty());
        }
    }
    rapidjson::Document truncated = parse(savedText.substr(0, savedText.size() / 2));
    EXPECT_TRUE(truncated.HasParseError());
    // A nesting far deeper than any saved match is read without running out of stack.
    rapidjson::Document deep = parse(std::string(200000, '[') + std::string(200000, ']'));
    EXPECT_FALSE(deep.HasParseError());
}

// The literal reading rules, on a bare Game restored from small bodies.
class SavedMatchReadingTest : public ::testing::Test {
protected:
    std::unique_ptr<Game> restore(const std::string& text) {
        doc = parse(text);
        seats.clear();
        for (int i = 0; i < 4; ++i) seats.push_back(std::make_unique<TestSeat>("Seat", TestSeat::Mode::FirstLegal));
        return std::make_unique<Game>(&deck, seats[0].get(), seats[1].get(), seats[2].get(), seats[3].get(), &table, doc);
    }

    InMemoryProfile profile;
    HeadlessTable table;
    Deck deck;
    std::vector<std::unique_ptr<TestSeat>> seats;
    rapidjson::Document doc;
};

TEST_F(SavedMatchReadingTest, GatedGroupsAndDefaults) {
    auto g = restore(R"({"pp0": true, "si": 2, "d1": 1, "saig": false, "aaip": 3, "uaids": false})");
    EXPECT_EQ(g->strategy, GameStrategy::Normal);
    EXPECT_EQ(g->tookPoints, std::vector<bool>(4, false));
    EXPECT_EQ(g->suspectedShooter, 0);
    EXPECT_EQ(g->defendingSeat1, 0);
    EXPECT_FALSE(g->aiStatsRound);
    EXPECT_TRUE(g->aiStatsGame);
    EXPECT_EQ(g->allowedPlays, 1);
    EXPECT_TRUE(g->useNewNetwork);
    EXPECT_TRUE(g->useDefensiveNetwork);
    EXPECT_EQ(g->passDirection, 0) << "a missing pass direction reads 0, not -1";
    EXPECT_EQ(g->handPoints, std::vector<int>(4, 0));
    EXPECT_TRUE(g->deck->cards.empty());
    EXPECT_FALSE(g->restoreProblem().empty()) << "an empty body is no match to play on";
}

TEST_F(SavedMatchReadingTest, MoonListIsFilledAtTheFront) {
    const char* deals = R"("psa": [{"psa0": 1}, {"psa0": 2}, {"psa0": 3}])";
    EXPECT_EQ(restore(std::string("{") + deals + "}")->moonShooters, (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(restore(std::string("{") + deals + R"(, "pms": [{"pms0": 2}]})")->moonShooters,
              (std::vector<int>{-1, -1, 2}));
}

TEST_F(SavedMatchReadingTest, CardsAndSeatsFollowTheWrittenTypes) {
    auto g = restore(R"({"cardsPlayed": {"allCards": [{"s": 1, "v": 3, "m": true, "c": 1, "r": 12.5, "p": 2}]},
                          "playerOrder": [{"n": "Ada", "p": 7, "pt": 3, "apt": 2}, {"n": 5, "i": true}]})");
    ASSERT_EQ(g->deck->cards.size(), 1u);
    const Card* c = g->deck->cards[0];
    EXPECT_FALSE(c->playable) << "a JSON true is not the written 1";
    EXPECT_TRUE(c->received);
    EXPECT_FLOAT_EQ(c->rotation, 12.5f);
    EXPECT_EQ(c->playerIndex, 2);
    EXPECT_EQ(g->players[0]->name, "Ada");
    EXPECT_EQ(g->players[0]->points, 7);
    EXPECT_EQ(g->players[0]->playType, 3);
    EXPECT_EQ(g->players[0]->allowedPlays, 2);
    EXPECT_EQ(g->players[1]->name, "Seat") << "a name that is not a string is not taken";
    EXPECT_EQ(g->players[1]->strength, 0) << "\"i\" present without \"l\"";
    EXPECT_EQ(g->players[1]->playType, 1);
}

TEST_F(SavedMatchReadingTest, SeatNamesFollowThePlayersNameRule) {
    const std::string huge(200000, 'x');
    auto g = restore(R"({"playerOrder": [{"n": ")" + huge + R"("}, {"n": "\u00c7a\u011flar\u00d6zt\u00fcrk\u015eim\u015fek"},
                                          {"n": "Ada\nBob\u0007"}, {"n": ""}]})");
    EXPECT_EQ(g->players[0]->name, std::string(12, 'x'));
    EXPECT_EQ(g->players[1]->name, "\u00c7a\u011flar\u00d6zt\u00fcrk") << "twelve code points, not bytes";
    EXPECT_EQ(g->players[2]->name, "AdaBob");
    EXPECT_EQ(g->players[3]->name, "");
}

}  // namespace
