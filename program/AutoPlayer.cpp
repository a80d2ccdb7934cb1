#include "AutoPlayer.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "StopSignals.h"
#include "Common/Operations.h"
#include "app/Room.h"
#include "app/SpriteSheets.h"
#include "app/ScreenCatalogue.h"
#include "app/Settings.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/SceneQuery.h"
#include "engine/testing/SyntheticInput.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "lobby/BetScene.h"
#include "lobby/GameRoomsScene.h"
#include "lobby/MainMenuScene.h"
#include "table/GameSceneVexo.h"
#include "table/TableEffects.h"
#include "widgets/RewardCoin.h"

namespace desktop {

namespace {

using eng::testing::SceneQuery;

constexpr float kFrame = 1.f / 30.f;
constexpr float kStallSeconds = 60.f;

struct MatchRecord {
    int room = 0;
    int bid = 0;
    bool humanWon = false;
    double chipsBefore = 0, chipsAfter = 0;
    int levelBefore = 0, levelAfter = 0;
    // What the result screen's reward popup showed: the level-up gift it had credited, or the
    // top-up its OK credited.
    int levelUpGift = 0, topUp = 0;
    // How the next match began: "new_game" on the result screen, "menu" after going back.
    std::string next;
    std::vector<int> finalTotals;
    bool stalled = false;
};

bool visible(const eng::Node* node) { return node && node->isVisibleInTree(); }

// The hand's cards still in the fan: the human's cards on the table or collected lie elsewhere.
std::vector<eng::Node*> fanCards(eng::Node* table, eng::Node* humanBox) {
    std::vector<eng::Node*> cards;
    for (eng::Node* child : table->getChildren())
        if (child->getName() == "handCard" && child->isVisible() && child->getPositionY() < humanBox->getPositionY())
            cards.push_back(child);
    return cards;
}

void tapCentre(const eng::Node* node) {
    if (node) eng::testing::tap(SceneQuery::centreOf(node));
}

// The totals of the score table's last row, by seat (its columns start with the human's seat 3).
std::vector<int> lastRowTotals(eng::Node* scoreTable) {
    eng::Node* last = nullptr;
    for (int n = 0; eng::Node* row = SceneQuery::find(scoreTable, "custom_item" + std::to_string(n)); ++n) last = row;
    std::vector<int> totals;
    if (!last) return totals;
    const std::string id = last->getName().substr(std::string("custom_item").size());
    totals.assign(4, 0);
    const int seats[4] = {3, 0, 1, 2};
    for (int k = 0; k < 4; ++k) {
        auto* label = dynamic_cast<eng::Label*>(SceneQuery::find(last, "l" + std::to_string(k + 1) + id));
        if (!label) return {};
        totals[static_cast<std::size_t>(seats[k])] = std::atoi(label->getString().c_str());
    }
    return totals;
}

// A point of the card that the cards drawn over it in the fan leave free.
eng::Vec2 freePointOf(const eng::Node* card) {
    return card->convertToWorldSpace(eng::Vec2(18.f, card->getContentSize().height - 60.f));
}

// How many turns of the window came while a card flew to the table and while an effect played.
struct Flips {
    int all = 0, midFlight = 0, midEffect = 0;
};

void countFlip(Flips& flips, eng::Node* table) {
    ++flips.all;
    if (!table) return;
    bool flight = false;
    for (eng::Node* child : table->getChildren())
        flight = flight || (child->getName() == "tableCard" && child->getNumberOfRunningActions() > 0);
    flips.midFlight += flight;
    flips.midEffect += TableEffects::shown(*table);
}

// What lay over the table and what the table waited for when a match stopped moving.
std::string stallState(eng::Scene* scene, eng::Node* tableNode) {
    std::ostringstream out;
    out << "over the table:";
    for (eng::Node* child : scene->getChildren())
        if (child != tableNode) out << " " << (child->getName().empty() ? "?" : child->getName());
    if (auto* table = dynamic_cast<GameSceneVexo*>(tableNode)) {
        out << "; table: phase " << table->phase().describe() << "; layerOpen " << table->layerOpen
            << ", table cards " << table->tableCards.size() << ", settingsOpen " << table->settingsOpen
            << ", exitConfirmOpen " << table->exitConfirmOpen;
        int moving = 0;
        for (eng::Node* card : table->handCards) moving += card->getNumberOfRunningActions() > 0;
        out << ", hand cards with actions " << moving;
        for (eng::Node* child : table->getChildren())
            if (child->getLocalZOrder() >= 50 && child->isVisible()) out << ", above: " << child->getName();
    }
    return out.str();
}

std::string json(const std::vector<MatchRecord>& records, int deals, long frames, int refused, int adsClosed,
                 const Flips& flips, int stalls, const std::vector<std::string>& errors, int resumed, bool stopped) {
    std::ostringstream out;
    out << "{\"matches\": " << records.size() << ", \"resumed\": " << resumed
        << ", \"stopped\": " << (stopped ? "true" : "false") << ", \"deals\": " << deals << ", \"frames\": " << frames
        << ", \"human_refused_cards\": " << refused << ", \"ads_closed\": " << adsClosed
        << ", \"size_flips\": " << flips.all << ", \"flips_mid_flight\": " << flips.midFlight
        << ", \"flips_mid_effect\": " << flips.midEffect << ", \"per_match\": [";
    for (std::size_t i = 0; i < records.size(); ++i) {
        const MatchRecord& r = records[i];
        out << (i ? ", " : "") << "{\"room\": " << r.room << ", \"bid\": " << r.bid
            << ", \"human_won\": " << (r.humanWon ? "true" : "false") << ", \"chips_before\": " << r.chipsBefore
            << ", \"chips_after\": " << r.chipsAfter << ", \"level_before\": " << r.levelBefore
            << ", \"level_after\": " << r.levelAfter << ", \"level_up_gift\": " << r.levelUpGift
            << ", \"top_up\": " << r.topUp << ", \"next\": \"" << r.next << "\", \"final_totals\": [";
        for (std::size_t k = 0; k < r.finalTotals.size(); ++k) out << (k ? ", " : "") << r.finalTotals[k];
        out << "]}";
    }
    out << "], \"stalls\": " << stalls << ", \"errors\": [";
    for (std::size_t i = 0; i < errors.size(); ++i) {
        std::string text;
        for (char c : errors[i]) text += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
        out << (i ? ", " : "") << "\"" << text << "\"";
    }
    out << "]}";
    return out.str();
}

}  // namespace

int AutoPlayer::run(eng::Application& app, const std::function<void()>& beforeLaunch) {
    if (profileInMemory_) eng::KeyValueStore::openInMemory();
    // Nothing waits for a sound to end at this pace; silence keeps the mixer's channels free.
    eng::KeyValueStore::getInstance()->setIntegerForKey("sound", 0);
    // A returning player's menu: no first-run gift, no privacy question, no missions notice.
    eng::KeyValueStore::getInstance()->setIntegerForKey("USED_BEFORE", 0);
    eng::KeyValueStore::getInstance()->setIntegerForKey("PRIVACY_POLICY_ACCEPTED", 1);
    eng::KeyValueStore::getInstance()->setIntegerForKey("mission_m", 0);

    std::mt19937 choices(options_.seed);
    std::mt19937 suspensions(options_.seed ^ 0xbac4u);

    // A stop signal ends the run as it ends the window's (SDL's own handlers would only queue a
    // quit event that nothing here reads).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const StopSignals signals;
    bool stopped = false;
    eng::Director* director = eng::Director::getInstance();
    director->setFrameSize(eng::Size(static_cast<float>(options_.width), static_cast<float>(options_.height)));
    if (beforeLaunch) beforeLaunch();
    if (!app.applicationDidFinishLaunching()) {
        std::fprintf(stderr, "hearts: the game did not start\n");
        return 1;
    }

    // One line for each change the player makes to the profile (and for a match given up after a
    // stall, whose stake then stays taken or not), written before the change and
    // flushed at once, with the profile as it stands: a run killed at any moment has said what the
    // store may hold (tests/save/kill-during-play.sh holds the store to it).
    auto ledger = [](const char* event, const std::string& detail) {
        std::ostringstream line;
        line.precision(17);
        line << "{\"ledger\": \"" << event << "\"" << detail << ", \"chips\": " << settings->coin
             << ", \"level\": " << settings->level << ", \"experience\": " << settings->experience << "}\n";
        std::fputs(line.str().c_str(), stdout);
        std::fflush(stdout);
    };
    auto rewardLine = [&ledger] {
        const RewardCoin* reward = RewardCoin::getInstance();
        ledger("reward", std::string(", \"level_up\": ") + (reward->newLevel ? "true" : "false") +
                             ", \"amount\": " + std::to_string(reward->amount));
    };
    auto stakeLine = [&ledger](int bid) { ledger("stake", ", \"bid\": " + std::to_string(bid)); };
    bool profileRead = false;  // the start-up reads it a few frames in

    std::vector<MatchRecord> records;
    std::vector<std::string> errors;
    int refused = 0, stalls = 0, dealCount = 0, adsClosed = 0, resumed = 0;
    bool resumedNow = false;  // the match at the table is the one the start-up resumed
    double newGameSince = -1;  // when New Game was pressed, until the table it opens is up
    bool firstScreen = true;
    Flips flips;
    // The window turns at its own seeded moments, apart from the player's choices, so a flip
    // lands anywhere in a deal: mid-flight, mid-effect, over a panel.
    std::mt19937 flipTimes(options_.seed ^ 0xf11bu);
    auto nextFlipAfter = [&](double now) {
        return now + options_.flipSizeEvery * std::uniform_real_distribution<double>(0.5, 1.5)(flipTimes);
    };
    eng::Size window(static_cast<float>(options_.width), static_cast<float>(options_.height));
    std::string lastRound;
    long frames = 0;
    double clock = 0, lastProgress = 0, nextGesture = 0, gestureCheck = -1;
    double nextSuspend = options_.suspendEvery;
    std::string progress;
    MatchRecord current;
    bool inMatch = false;
    // The match in play is given up as stalled; the stake stays with the table left behind.
    auto abandonMatch = [&](const std::string& why) {
        ++stalls;
        current.stalled = true;
        errors.push_back("match " + std::to_string(records.size() + 1) + ": " + why);
        records.push_back(current);
        ledger("abandoned", "");
        inMatch = false;
    };
    eng::Node* gestureCard = nullptr;
    double nextFlip = options_.flipSizeEvery > 0.f ? nextFlipAfter(0) : -1;

    // Each match is reached as a player reaches it: the menu's room list, a room the balance pays
    // (drawn from the seeded generator), the stake screen's start at the room's smallest stake.
    double lobbySince = -1;
    bool startTapped = false;  // a table that appears afterwards is the prepared match
    // Rules and pace of the next match, set before the table reads them.
    auto prepareMatch = [&](int room, int bid) {
        const int i = static_cast<int>(records.size());
        // Every rule option on and off across the matches.
        settings->passCards = i % 3 != 2;
        settings->jackOfDiamonds = i & 1;
        settings->queenOfSpades = (i >> 1) & 1;
        settings->firstRoundHearts = (i >> 2) & 1;
        settings->moonShotAddsToOpponents = !((i >> 3) & 1);
        settings->gameSpeed = 7;
        settings->throwMode = options_.playMode == "double" ? 2 : 1;
        current = MatchRecord{};
        current.room = room;
        current.bid = bid;
        current.chipsBefore = settings->coin;
        current.levelBefore = settings->level;
    };
    auto backToMenu = [] {
        Operations::ImageFileAdd(ScreenCatalogue::sheetOf("menu"));
        ScreenCatalogue::open("menu");
    };
    auto lobbyStep = [&](eng::Scene* scene) {
        if (lobbySince < 0) lobbySince = clock;
        if (clock - lobbySince > kStallSeconds) {
            ++stalls;
            errors.push_back("match " + std::to_string(records.size() + 1) + ": the table not reached in 60 s");
            MatchRecord lost;
            lost.stalled = true;
            records.push_back(lost);
            lobbySince = -1;
            if (startTapped) ledger("abandoned", "");  // the stake, taken or not, is left behind
            startTapped = false;
            return;
        }
        if (clock < nextGesture) return;
        // Each screen slides into place before it is touched.
        nextGesture = clock + 0.8;
        if (scene->getChildByName("RewardCoinView")) {
            rewardLine();
            eng::testing::pressBack();  // the top-up's OK
        } else if (auto* menu = scene->getChildByName<MainMenuScene>("MainMenuScene")) {
            tapCentre(menu->tablesTile);
        } else if (auto* list = scene->getChildByName<GameRoomsScene>("GameRoomsScene")) {
            std::vector<int> open;
            for (int r = 0; r < static_cast<int>(rooms.size()); ++r)
                if (settings->level >= rooms[r].minLevel && rooms[r].coveredBy(settings->coin)) open.push_back(r);
            if (open.empty()) {
                errors.push_back("match " + std::to_string(records.size() + 1) + ": no room the balance pays");
                backToMenu();
                return;
            }
            const int room = open[std::uniform_int_distribution<std::size_t>(0, open.size() - 1)(choices)];
            const float passed = static_cast<float>(room / 2) / 11.f * 100.f;
            if (list->landscape)
                list->scrollView->jumpToPercentHorizontal(passed);
            else
                list->scrollView->jumpToPercentVertical(passed);
            tapCentre(list->roomTiles[static_cast<std::size_t>(room)]);
        } else if (auto* stake = scene->getChildByName<BetScene>("BetScene")) {
            prepareMatch(stake->roomIndex, static_cast<int>(stake->stake));
            // A tap the screen has not yet answered is the same stake.
            if (!startTapped) stakeLine(static_cast<int>(stake->stake));
            startTapped = true;
            tapCentre(stake->startButton);
        } else if (!scene->getChildByName("SplashScene")) {
            // A result screen, or a table left after a stall: back to the menu.
            backToMenu();
        }
    };
    // The result screen, step by step as a player goes through it: its reward popup's OK, the
    // score table opened and closed, then a new match or the main menu.
    enum class ResultStep { Popup, OpenScores, ReadScores, Leave, Left };
    ResultStep resultStep = ResultStep::Left;
    bool toMenu = false;
    auto press = [&](eng::Node* button) {
        tapCentre(button);
        nextGesture = clock + 0.5;
    };
    auto resultScreen = [&](eng::Scene* scene, eng::Node* result) {
        const std::string match = "match " + std::to_string(records.size() + 1);
        if (resultStep == ResultStep::Popup) {
            eng::Node* popup = scene->getChildByName("RewardCoinView");
            if (!popup) {
                resultStep = ResultStep::OpenScores;
                return;
            }
            RewardCoin* reward = RewardCoin::getInstance();
            (reward->newLevel ? current.levelUpGift : current.topUp) = reward->amount;
            rewardLine();
            if (eng::Node* ok = SceneQuery::find(popup, "btnOk"))
                press(ok);
            else
                errors.push_back(match + ": the reward popup has no OK button");
            resultStep = ResultStep::OpenScores;
        } else if (resultStep == ResultStep::OpenScores) {
            if (scene->getChildByName("RewardCoinView")) return;  // the OK not yet taken
            if (eng::Node* button = SceneQuery::find(result, "scoreButton")) press(button);
            resultStep = ResultStep::ReadScores;
        } else if (resultStep == ResultStep::ReadScores) {
            eng::Node* close = SceneQuery::find(result, "btnexitGameScore");
            if (!close) {
                errors.push_back(match + ": the score button opened no score table");
                resultStep = ResultStep::Leave;
                return;
            }
            current.finalTotals = lastRowTotals(close->getParent()->getParent());
            if (current.finalTotals.size() != 4) errors.push_back(match + ": the score table shows no final totals");
            press(close);
            resultStep = ResultStep::Leave;
        } else if (resultStep == ResultStep::Leave) {
            if (SceneQuery::find(result, "btnexitGameScore")) return;
            current.chipsAfter = settings->coin;
            current.levelAfter = settings->level;
            const int played = static_cast<int>(records.size()) + 1;
            const bool last = played >= options_.autoplay;
            eng::Node* newGame = SceneQuery::find(result, "newGameButton");
            // A player's evening: a new match at the same table, then back to the menu for
            // another room and stake, and so on; the menu too when no new match is offered.
            const bool offered = newGame && newGame->getOpacity() == 255 && played % 2 == 1;
            current.next = last ? "" : offered ? "new_game" : "menu";
            records.push_back(current);
            ledger("settled", "");
            inMatch = false;
            resultStep = ResultStep::Left;
            if (!last && offered) {
                prepareMatch(current.room, current.bid);
                lastRound.clear();
                lastProgress = clock;
                stakeLine(current.bid);
                press(newGame);
                inMatch = true;  // the table opens from the button, with the stake taken there
                newGameSince = clock;
            } else {
                toMenu = true;
                if (eng::Node* exit = SceneQuery::find(result, "exitButton")) press(exit);
            }
        }
    };

    auto running = [&] { return static_cast<int>(records.size()) < options_.autoplay || toMenu; };
    while (running() && !director->isEndRequested()) {
        if (signals.raised()) {
            // As a phone sent away: a match in progress is saved before the program goes.
            app.applicationDidEnterBackground();
            stopped = true;
            break;
        }
        director->step(kFrame);
        ++frames;
        clock += kFrame;
        if (!profileRead && settings) {
            ledger("start", "");
            profileRead = true;
        }
        if (nextFlip >= 0 && clock >= nextFlip) {
            window = eng::Size(window.height, window.width);
            eng::Scene* before = director->getRunningScene();
            countFlip(flips, before ? before->getChildByName("GameSceneVexo") : nullptr);
            app.applicationScreenSizeChanged(static_cast<int>(window.width), static_cast<int>(window.height));
            nextFlip = nextFlipAfter(clock);
        }
        eng::Scene* scene = director->getRunningScene();
        if (!scene || director->isSceneReplacementPending()) continue;
        // An ad over any screen is closed as soon as it offers its close button.
        if (eng::Node* ad = scene->getChildByName("AdOverlay")) {
            eng::Node* close = ad->getChildByName("closeButton");
            if (visible(close) && clock >= nextGesture) {
                press(close);
                ++adsClosed;
            }
            lastProgress = clock;
            continue;
        }
        eng::Node* table = scene->getChildByName("GameSceneVexo");
        eng::Node* win = scene->getChildByName("WinScene");
        eng::Node* lose = scene->getChildByName("LoseScene");
        if (inMatch && (win || lose) && newGameSince >= 0) {
            // The result screen is still up after New Game: an ad that came over it took the
            // press. The screen is the last match's, not this one's result; press again.
            if (clock - newGameSince > kStallSeconds) {
                abandonMatch("New Game opened no table in 60 s");
                newGameSince = -1;
            } else if (clock >= nextGesture) {
                if (eng::Node* again = SceneQuery::find(win ? win : lose, "newGameButton")) press(again);
                nextGesture = clock + 0.8;
            }
            continue;
        }
        if (table) newGameSince = -1;
        if (inMatch && (win || lose)) {
            if (resultStep == ResultStep::Left) {
                current.humanWon = win != nullptr;
                resultStep = ResultStep::Popup;
                nextGesture = clock + 0.5;
            }
            if (clock >= nextGesture) resultScreen(scene, win ? win : lose);
            continue;
        }
        if (toMenu) {
            if (scene->getChildByName("MainMenuScene")) {
                toMenu = false;
            } else if (clock >= nextGesture) {
                // The rating question after a win can come over the result screen and take the
                // exit's press: a player answers it and presses the exit again.
                if (eng::Node* rate = scene->getChildByName("RateView")) {
                    if (eng::Node* no = SceneQuery::find(rate, "noButton")) press(no);
                } else if (eng::Node* exit = SceneQuery::find(scene, "exitButton"))
                    press(exit);
                nextGesture = clock + 0.8;
            }
            continue;
        }
        if (!inMatch && table && startTapped) {
            inMatch = true;
            resumedNow = false;
            startTapped = false;
            lobbySince = -1;
            lastRound.clear();
            lastProgress = clock;
        }
        if (inMatch && !table && scene->getChildByName("MainMenuScene")) {
            // The table went back to the main menu without a result: the start-up's restore found
            // its match settled to its end before the game stopped. Nothing is left to play of it.
            if (resumedNow) --resumed;
            resumedNow = false;
            inMatch = false;
            continue;
        }
        if (!inMatch) {
            if (firstScreen && table) {
                // The start-up resumed a saved match: it is played to its end like any other.
                current = MatchRecord{};
                current.room = eng::KeyValueStore::getInstance()->getIntegerForKey("selectedroom", 1);
                current.chipsBefore = settings->coin;
                current.levelBefore = settings->level;
                inMatch = true;
                ++resumed;
                resumedNow = true;
                lastRound.clear();
                lastProgress = clock;
                firstScreen = false;
                continue;
            }
            if (!scene->getChildByName("SplashScene")) firstScreen = false;
            lobbyStep(scene);
            continue;
        }
        if (options_.suspendEvery > 0 && clock >= nextSuspend) {
            // Away and back, as a player switching apps does: the table saves the match.
            app.applicationDidEnterBackground();
            app.applicationWillEnterForeground();
            nextSuspend = clock + std::uniform_real_distribution<double>(0.5, 1.5)(suspensions) * options_.suspendEvery;
        }
        // A player looks ten times a second; the frames in between only run the clock.
        if (frames % 3 != 0) continue;

        // With no table on screen nothing counts as progress, so a match that lost its table any
        // other way ends as a stall instead of holding the player for good.
        std::ostringstream signature;
        if (table) {
            signature << table->getChildrenCount();
            for (eng::Node* child : table->getChildren()) signature << child->isVisible();
            if (eng::Node* label = SceneQuery::find(table, "lblRound")) signature << label->describe();
            signature << (SceneQuery::find(scene, "btnContinue") != nullptr);
        }
        if (signature.str() != progress) {
            progress = signature.str();
            lastProgress = clock;
        }
        if (clock - lastProgress > kStallSeconds) {
            abandonMatch("no progress for 60 s (" + stallState(scene, table) + ")");
            continue;
        }
        if (!table || clock < nextGesture) continue;

        if (eng::Node* next = SceneQuery::find(scene, "btnContinue")) {
            press(next);
            continue;
        }
        // A tap meant for a card can land on a button beside the hand (the settings, the way
        // out, the review): a player closes what it opened and plays on.
        auto* vexo = dynamic_cast<GameSceneVexo*>(table);
        if ((vexo && (vexo->exitConfirmOpen || vexo->settingsOpen)) || scene->getChildByName("PlayedCardsLayerView") ||
            scene->getChildByName("ShowMessageView")) {
            eng::testing::pressBack();
            nextGesture = clock + 0.5;
            continue;
        }
        eng::Node* humanBox = table->getChildByTag(3);
        if (!humanBox) continue;
        const std::vector<eng::Node*> fan = fanCards(table, humanBox);
        std::vector<eng::Node*> white;
        bool grey = false;
        for (eng::Node* card : fan) {
            if (card->getColor() == eng::Color3B::WHITE)
                white.push_back(card);
            else
                grey = true;
        }
        // A card that left the fan was taken (into the trick or a passing slot).
        if (gestureCard && std::find(fan.begin(), fan.end(), gestureCard) == fan.end()) gestureCard = nullptr;
        // Passing: any three cards of the hand go into the slots, then the pass button.
        eng::Node* pass = SceneQuery::find(table, "btnPass");
        const bool passing = visible(pass);
        // Three chosen: the pass. A tap still waiting to be checked was then a fourth card, which
        // the table refuses; waiting for it kept the pass from ever being pressed.
        if (passing && fan.size() <= 10) {
            gestureCard = nullptr;
            press(pass);
            continue;
        }
        // The review button (free, or for a video once the free review is used) shows at the
        // human's turn only.
        const bool turn = passing || (visible(SceneQuery::find(humanBox, "pbx_circle")) &&
                                      (grey || visible(SceneQuery::find(table, "btnReview")) ||
                                       visible(SceneQuery::find(table, "btnReviewWatch"))));
        if (passing) white = fan;
        if (eng::Node* label = SceneQuery::find(table, "lblRound"); label && label->describe() != lastRound) {
            lastRound = label->describe();
            if (!lastRound.empty()) ++dealCount;  // each deal numbers itself
        }
        if (!turn || white.empty()) {
            gestureCard = nullptr;
            continue;
        }
        if (gestureCard && std::find(fan.begin(), fan.end(), gestureCard) != fan.end() && clock >= gestureCheck) {
            ++refused;  // the table gave the card back: pick again
            gestureCard = nullptr;
        }
        if (gestureCard) continue;
        eng::Node* card = white[std::uniform_int_distribution<std::size_t>(0, white.size() - 1)(choices)];
        const eng::Vec2 at = freePointOf(card);
        if (options_.playMode == "drag") {
            const float rise = humanBox->getPositionY() + humanBox->getContentSize().height -
                               (card->getPositionY() + card->getContentSize().height / 2) + 40.f;
            eng::testing::drag(at, at + eng::Vec2(0, rise), 8);
        } else {
            eng::testing::tap(at);
            if (options_.playMode == "double") {
                for (int k = 0; k < 11; ++k) director->step(kFrame);  // the second tap past the tap guard
                frames += 11;
                clock += 11 * kFrame;
                eng::testing::tap(at);
            }
        }
        gestureCard = card;
        gestureCheck = clock + 1.0;
        nextGesture = clock + 0.35;
    }
    std::printf("%s\n", json(records, dealCount, frames, refused, adsClosed, flips, stalls, errors, resumed, stopped).c_str());
    director->reset();
    return stalls == 0 && errors.empty() ? 0 : 1;
}

}  // namespace desktop
