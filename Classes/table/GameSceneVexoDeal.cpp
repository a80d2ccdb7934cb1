// The end of tricks, deals and the match: the collection of each trick, the moon shot, the
// events of a finished deal (its books are the settlement's), the score table between deals and
// the hand-over of the match's result to the result screens.
#include <algorithm>
#include <cmath>

#include "Common/Operations.h"
#include "Common/Fonts.h"
#include "app/Localization.h"
#include "app/SpriteSheets.h"
#include "app/ScreenCatalogue.h"
#include "app/Settings.h"
#include "app/SoundManager.h"
#include "app/ThirdPartyManager.h"
#include "cards/Game.h"
#include "cards/MatchSettlement.h"
#include "cards/Round.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseQuinticActionIn.h"
#include "engine/actions/EaseQuinticActionOut.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/effects/SkeletonNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/LayerGradient.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "table/GameSceneVexo.h"
#include "table/TableEffects.h"
#include "widgets/ScoreLayer.h"
#include "widgets/SizeFit.h"

// Carries the match from the end of a trick to the next trick, the next deal or a result screen.
// roundEnded sends the trick's cards off to their taker, and the last card's action calls
// spriteHided, which returns to play or, once the deal is complete, leads to gameEnded, at once or
// after the moon shot's wait. gameEnded settles and reports the deal, then shows the score table
// or moves on to the match's result. The same table can be opened by a button during play;
// scoreTableByButton tells the two uses apart, and gameChoice closes both. The waiting calls are
// scheduled by name so that restartOperations can cancel them.
void GameSceneVexo::roundEnded() {
    Game& match = *game();
    setPlayerShadow(match.firstPlayer, false);
    if (!driver().trickToCollect() || tableCards.empty()) return;
    const int taker = match.firstPlayer;
    eng::Vec2 gather = eng::Vec2::zero();
    // The cards first draw together on the taker's own card, found by its playerIndex. If no card
    // on the table matches, gather keeps the zero point.
    for (eng::Node* sprite : tableCards)
        if (Card* card = cardOf(sprite); card && card->playerIndex == taker) {
            gather = sprite->getPosition();
            break;
        }
    const float W = visibleSize.width, H = visibleSize.height;
    eng::Vec2 target;
    // The cards leave past the edge on the taker's side, 50 units outside the screen: seat 0 to
    // the left, 1 over the top, 2 to the right and 3 below the bottom edge.
    switch (taker) {
        case 0: target = {-50, playerBoxPositions[0].y + playerBoxHeight / 2}; break;
        case 1: target = {W / 2, H + 50}; break;
        case 2: target = {W + 50, playerBoxPositions[2].y + playerBoxHeight / 2}; break;
        default: target = {W / 2, -50}; break;
    }
    enter(TablePhase::CollectingTrick);
    const float takerRotation = taker == 0 || taker == 2 ? 90.f : 0.f;
    // wait is how long the trick lies open before it moves, and flight scales every movement after
    // it. Speeds other than 4 to 7 keep these starting values.
    float wait = speedBase, flight = 0.48f;
    switch (settings->gameSpeed) {
        case 4: wait = speedBase - 0.1f; flight = 0.384f; break;
        case 5: wait = 0.6f; flight = 0.4f; break;
        case 6: wait = 0.5f; flight = 0.4f; break;
        case 7: wait = 0.3f; flight = 0.15f; break;
        default: break;
    }
    playLog.clear();
    // The sound falls just before the middle of the gathering and the flight out meet: at speed 6
    // it comes after 0.5 + 0.2 - 0.1 = 0.6 s, while the gathering ends at 0.7 s.
    scheduleOnce([this](float dt) { playRoundEndedSound(dt); }, wait + flight / 2 - 0.1f, "playRoundEndedSound");
    for (std::size_t n = 0; n < tableCards.size(); ++n) {
        eng::Node* sprite = tableCards[n];
        // Taking 4 from each draw centres the scatter on zero, so the gathered pile looks
        // hand-made: draws of 6, 1 and 4 shift a card by 2 and -3 and leave its angle as it is.
        const int i = Operations::getRandomNumber(0, 8);
        const int j = Operations::getRandomNumber(0, 8);
        const int k = Operations::getRandomNumber(0, 8);
        // Each card waits, gathers for half of flight, then flies out and shrinks for all of it.
        // At speed 5 that is 0.6 + 0.2 + 0.4 = 1.2 s from start to landing.
        std::vector<eng::FiniteTimeAction*> steps{
            eng::DelayTime::create(wait),
            eng::Spawn::create(
                eng::EaseQuinticActionOut::create(
                    eng::MoveTo::create(flight / 2, gather + eng::Vec2(static_cast<float>(i - 4), static_cast<float>(j - 4)))),
                eng::EaseQuinticActionOut::create(eng::RotateTo::create(flight / 2, takerRotation + static_cast<float>(k - 4)))),
            eng::Spawn::create(eng::EaseQuinticActionIn::create(eng::MoveTo::create(flight, target)),
                               eng::EaseQuinticActionIn::create(eng::ScaleTo::create(flight, 0.2f)))};
        // All cards share the same timing, so the last one alone reports the landing and
        // spriteHided runs once for the trick. The match goes on only through this callback:
        // removing that card earlier takes the end of the collection with it.
        if (n + 1 == tableCards.size())
            steps.push_back(eng::CallFuncN::create([this](eng::Node* node) { spriteHided(node); }));
        steps.push_back(eng::Hide::create());
        sprite->runAction(eng::Sequence::createWithActions(steps));
        // Cards of seat 3 stay out of this list because the human hand's own list still holds
        // their pictures; they are only hidden at the end of the flight, while spriteHided removes
        // the others.
        if (Card* card = cardOf(sprite); card && card->playerIndex != 3) collectedCards.push_back(sprite);
    }
    // A trick worth nothing shows no label. Otherwise the sign is written out, so 4 reads "+4" and
    // -10 reads "-10".
    if (lastTrickPoints != 0) {
        const std::string text = lastTrickPoints > 0 ? "+" + std::to_string(lastTrickPoints)
                                                     : "-" + std::to_string(std::abs(lastTrickPoints));
        eng::Label* points = eng::Label::createWithTTF(text, "fonts/BRLNSDB.woff", 70);
        points->setName("lblPoints");
        points->enableGlow(eng::Color4B(0, 0, 0, 255));
        points->enableShadow(eng::Color4B(0, 0, 0, 255), eng::Size(2, -2));
        points->enableOutline(eng::Color4B(0, 0, 0, 255));
        points->setColor(eng::Color3B::WHITE);
        points->setAlignment(eng::TextHAlignment::CENTER);
        points->setAnchorPoint(eng::Vec2(0.5f, 0.f));
        const float boxHeight = playerBoxes[0] ? playerBoxes[0]->getContentSize().height : 0.f;
        points->setPosition(W / 2, playerBoxPositions[0].y + boxHeight / 2 - points->getContentSize().height / 2);
        addChild(points, 300);
        // The label flies to the taker's score, whose position is relative to its player box, so
        // the box position is added. Without a score label the box position alone is used.
        const eng::Label* score = scoreLabels[static_cast<std::size_t>(taker)];
        const eng::Vec2 to = (score ? score->getPosition() : eng::Vec2::zero()) +
                             playerBoxPositions[static_cast<std::size_t>(taker)] - eng::Vec2(0, 5);
        // The label arrives half a flight before the cards do, at 1.0 s against 1.2 s at speed 5.
        // It swells to 1.5 on the first half of the way, shrinks to 0.4 on the second and vanishes
        // on arrival; spriteHided then removes the node.
        const float time = wait + flight;
        points->runAction(eng::Sequence::create(
            eng::DelayTime::create(0.f),
            eng::Spawn::create(eng::EaseQuinticActionIn::create(eng::MoveTo::create(time, to)),
                               eng::Sequence::create(eng::EaseQuinticActionIn::create(eng::ScaleTo::create(time / 2, 1.5f)),
                                                     eng::EaseQuinticActionIn::create(eng::ScaleTo::create(time / 2, 0.4f)))),
            eng::FadeOut::create(0.f)));
    }
    // The sprites are still flying, but the table counts as empty from here: a second call returns
    // at the top, and PlaceCardsWhenNewOrientation no longer moves these cards.
    tableCards.clear();
}

void GameSceneVexo::playRoundEndedSound(float) { SoundManager::playSound(SoundNames::CardDraw); }

// Runs when the last card of the trick has landed. The scores are refreshed only now, so the
// numbers change as the cards reach their taker.
void GameSceneVexo::spriteHided(eng::Node*) {
    Game& match = *game();
    for (int seat = 0; seat < static_cast<int>(match.players.size()); ++seat) setValueOfScoreForPlayer(seat);
    // The label may be gone already, as dropRunningEffects removes it when the screen turns.
    if (eng::Node* points = getChildByName("lblPoints")) {
        points->stopAllActions();
        points->removeFromParent();
    }
    for (eng::Node* sprite : collectedCards) {
        sprite->setUserData(nullptr);
        sprite->removeAllChildren();
        sprite->removeFromParentAndCleanup(true);
    }
    collectedCards.clear();
    // The phase is back at Playing before trickCollected is called. For a complete deal it stays
    // as it is, and either gameEnded or the moon shot below sets the next one.
    if (!driver().dealComplete()) enter(TablePhase::Playing);
    if (!driver().trickCollected()) return;
    // The last entry belongs to the deal just finished, and -1 stands for a deal without a moon
    // shot. With {2, -1} the deal ends at once; with {-1, 2} the moon shot is shown first.
    if (match.moonShooters.empty() || match.moonShooters.back() == -1) {
        SoundManager::playSound(SoundNames::Notification);
        gameEnded(0);
        return;
    }
    ThirdPartyManager* services = ThirdPartyManager::getInstance();
    services->submitAchievement("achievementFirstMoonShot");
    services->submitScoreToLeaderBoard("leaderboardNumberOfMoonShots", 1);
    SoundManager::playSound(SoundNames::Special2);
    // Entered before the effects start, so that the table does not count as playing during the 1.8
    // s until gameEnded.
    enter(TablePhase::DealEnd);
    const eng::Vec2 o = visibleOrigin;
    const float W = visibleSize.width, H = visibleSize.height;
    eng::SkeletonNode* moon = eng::SkeletonNode::createWithJsonFile("shoot_the_moon.json", "shoot_the_moon.atlas", 0.6f);
    moon->setName(TableEffects::kMoonShot);
    moon->setScale(1.18f);
    moon->setAnimation(0, "animation", false);
    moon->setPosition(o.x + W / 2, o.y + H / 2 - 200);
    addChild(moon, 1000);
    eng::Label* text = eng::Label::createWithTTF(ScoreLayer::moonShotText(), "fonts/BRLNSDB.woff", 60);
    text->setName(TableEffects::kMoonShotText);
    text->setPosition(o.x + W / 2, o.y + H / 2 + 100);
    text->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    text->setAlignment(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER);
    text->setColor(eng::Color3B::WHITE);
    text->enableGlow(eng::Color4B(255, 255, 255, 255));
    text->enableOutline(eng::Color4B(0, 0, 0, 255));
    text->setOpacity(0);
    addChild(text, 1002);
    text->runAction(eng::FadeIn::create(0.5f));
    // The backing is measured from the finished text, so it fits any language: a text of 400 by 70
    // gets a plate of 450 by 85. Its order of 1001 puts it between the moon at 1000 and the text
    // at 1002.
    const eng::Size box = text->getBoundingBox().size;
    eng::LayerColor* back = eng::LayerColor::create(eng::Color4B(17, 17, 17, 255), box.width + 50, box.height + 15);
    back->setName(TableEffects::kMoonShotBack);
    // The plate is placed by its centre like the text, so the layer has to respect its anchor
    // point; otherwise the shared position would not line the two up.
    back->setIgnoreAnchorPointForPosition(false);
    back->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    back->setPosition(text->getPosition());
    back->setOpacity(0);
    addChild(back, 1001);
    back->runAction(eng::FadeIn::create(0.5f));
    // The match goes on by this call and not by the end of an animation, so a turn of the screen
    // can drop the pictures without stopping it. restartOperations cancels it by the name given
    // here.
    scheduleOnce([this](float dt) { gameEnded(dt); }, 1.8f, "gameEnded");
}

void GameSceneVexo::gameEnded(float) {
    Game& match = *game();
    bool network = false;
    for (Player* player : match.players) network = network || player->usesNetwork;

    // Read before the settlement is handed the settings, so that the events below report the level
    // and strength this deal was played with.
    const int keptLevel = settings->level;
    const int keptStrength = settings->mixPlayerType;
    const MatchSettlement::Outcome settled =
        MatchSettlement::settle(match, settings->missionMode ? mission : nullptr, *settings);
    const bool over = settled.over, won = settled.won, dealWon = settled.dealWon;
    // The moon shot's wait (if it was one) is over, and with it the deal's cards on the table.
    enter(over ? TablePhase::MatchOver : TablePhase::ScoreTable);
    // Kept in the scene because buildScoreData may need it much later, when a lost mission's
    // choices are cancelled and lead to the lose screen.
    levelUpGift = settled.levelUpGift;

    ThirdPartyManager* analytics = ThirdPartyManager::getInstance();
    const std::string levelName = settings->getLevelName(room);
    const std::string dealAction = dealWon ? "ROUND_WON" : "ROUND_LOST";
    analytics->logEvent("GAME_EVENT", dealAction, levelName, keptLevel, keptStrength);
    const std::string dealCategory = networkCategory(network, match.aiStatsRound, settings->passCards, match.passDirection,
                                                     match.allowedPlays, match.useNewNetwork, match.useDefensiveNetwork);
    // An empty category means there is nothing to report under it. The history's last entry is the
    // deal just played, with the human at index 3, and the logged value is the sum of the other
    // three seats.
    if (!dealCategory.empty() && !match.handHistory.empty()) {
        const std::vector<int>& deal = match.handHistory.back();
        analytics->logEvent(dealCategory, dealAction, levelName, deal[0] + deal[1] + deal[2], -1);
        // A won deal can still be shared. For {10, 3, 10, 3} the human ties with seat 1, so
        // ROUND_EQUAL is logged as well, with the value 23.
        if (dealWon && (deal[3] == deal[0] || deal[3] == deal[1] || deal[3] == deal[2]))
            analytics->logEvent(dealCategory, "ROUND_EQUAL", levelName, deal[0] + deal[1] + deal[2], -1);
    }

    if (!over) {
        // Never at two deal ends in a row.
        if (interstitialShownThisHand)
            interstitialShownThisHand = false;
        else
            showInterstitialAd();
        // Has to come before showScore, which picks the title, the caption and the extra buttons
        // by this mark. gameChoice reads it later to decide whether the next deal starts.
        overlays_.markScoreTableByButton(false);
        showScore(false, settled.winnerSeat);
        if (dealWon) ThirdPartyManager::getInstance()->showReview(getScene(), false, true);
        return;
    }

    std::array<int, 4> totals{};
    for (const std::vector<int>& deal : match.handHistory)
        for (std::size_t seat = 0; seat < 4; ++seat) totals[seat] += deal[seat];
    // The match has its own category, built from aiStatsGame where the deal used aiStatsRound, so
    // one can be reported without the other.
    const std::string matchCategory = networkCategory(network, match.aiStatsGame, settings->passCards,
                                                      match.passDirection, match.allowedPlays, match.useNewNetwork,
                                                      match.useDefensiveNetwork);
    if (won) {
        analytics->logEvent("GAME_EVENT", "GAME_WON", levelName, keptLevel, keptStrength);
        if (!matchCategory.empty()) {
            analytics->logEvent(matchCategory, "GAME_WON", levelName, totals[0] + totals[1] + totals[2], -1);
            if (totals[3] == totals[0] || totals[3] == totals[1] || totals[3] == totals[2])
                analytics->logEvent(matchCategory, "GAME_EQUAL", levelName, totals[0] + totals[1] + totals[2], -1);
        }
        Operations::ImageFileAdd("win.plist");
        // The match is still read after this call, by buildScoreData and by the sums below, so
        // leaving the table must not destroy it.
        leaveTable();
        SoundManager::playSound(SoundNames::Applause);
        // The score data is a temporary that is destroyed at the end of this statement. The opened
        // screen has to take what it needs during the call and must not keep the pointer.
        ScreenCatalogue::open("win", buildScoreData().get());
        analytics->submitAchievement("achievementFirstWin");
        analytics->submitScoreToLeaderBoard("leaderboardNumberOfWins", 1);
        if (settings->losingScore > 1) {
            int humanPoints = 0;
            // Deals below zero count as zero here, so a bonus cannot make up for points taken:
            // deals of 4, -10 and 1 give 5 and earn the achievement for five, although their plain
            // sum is -5.
            for (const std::vector<int>& deal : match.handHistory) humanPoints += std::max(deal[3], 0);
            if (humanPoints == 0)
                analytics->submitAchievement("achievementFirstWithZero");
            else if (humanPoints <= 5)
                analytics->submitAchievement("achievementFirstWithFive");
            analytics->submitScoreToLeaderBoard("leaderboardMinimumScore", humanPoints);
            // The value runs one below the streak in the achievement's name: 2 goes with three in
            // a row, 4 with five and 9 with ten. The tests are for equality, so longer streaks do
            // not submit the same one again.
            const int row = settled.winsInARow;
            if (row == 2) analytics->submitAchievement("achievementFirstThreeRow");
            if (row == 4) analytics->submitAchievement("achievementFirstFiveRow");
            if (row == 9) analytics->submitAchievement("achievementFirstTenRow");
        }
        return;
    }
    analytics->logEvent("GAME_EVENT", "GAME_LOST", levelName, keptLevel, keptStrength);
    if (!matchCategory.empty())
        analytics->logEvent(matchCategory, "GAME_LOST", levelName, totals[0] + totals[1] + totals[2], -1);
    // A lost mission offers its choices first; their Cancel leads to the lose screen.
    if (settings->missionMode)
        openMissionButtons(false, true);
    else
        gotoLoseScene();
}

// Reached directly from a lost match, or from missionChoice when the choices of a failed mission
// are closed.
void GameSceneVexo::gotoLoseScene() {
    Operations::ImageFileAdd("lose.plist");
    leaveTable();
    ScreenCatalogue::open("lose", buildScoreData().get());
}

// Packs the match's result into a new ScoreLayer that the caller owns. The names are bounded by
// the number of players, so with fewer than four the remaining ones keep their defaults.
std::unique_ptr<ScoreLayer> GameSceneVexo::buildScoreData() const {
    auto scores = std::make_unique<ScoreLayer>();
    scores->boxWidth = 90;
    scores->boxHeight = 170;
    scores->boxShortSide = 90;
    scores->scorePanelWidth = 88;
    scores->scorePanelHeight = 40;
    const Game& match = *game();
    for (std::size_t seat = 0; seat < 4 && seat < match.players.size(); ++seat)
        scores->players[seat] = match.players[seat]->getName();
    scores->handHistory = match.handHistory;
    scores->moonShooters = match.moonShooters;
    scores->botPictureIndexes = botPictureIndexes;
    scores->levelUpGift = levelUpGift;
    return scores;
}

// ---- Score table between deals ----

void GameSceneVexo::scoreStatistic(eng::Ref*) {
    // Leaving here, before anything is paused or marked, matters: the pause taken below is lifted
    // only by gameChoice, which needs an open table.
    if (!matchExistsFor("SHOWSCORE_BUTTON_CLICK") || layerOpen) return;
    ThirdPartyManager* analytics = ThirdPartyManager::getInstance();
    const std::string level = settings->getLevelName(room);
    analytics->logEvent("GAME_EVENT", "SHOWSCORE_BUTTON_CLICK", level, settings->level, -1);
    SoundManager::playSound(SoundNames::Click);
    overlays_.pause(TableOverlays::Pause::ScoreTable);
    overlays_.markScoreTableByButton(true);
    showScore(false, 0);
    analytics->logEvent("GAME_EVENT", "SHOWSCORE_BUTTON_CLICK_ENDED", level, settings->level, -1);
}

// Builds the whole table anew on each call, so a turn of the screen simply calls it again through
// rebuildScoreTable. It needs four players in the match and four values in each deal of the
// history.
void GameSceneVexo::showScore(bool continueFlag, int) {
    // A moon shot's wait runs on under the score button's table, so the deal's end can come over
    // it: the deal's own table takes its place (the actions the button paused stay paused until
    // that one closes).
    if (eng::Node* open = scoreTableLayer) open->removeFromParentAndCleanup(true);
    // Remembered so that rebuildScoreTable can open the table again with the same flag.
    scoreTableContinue = continueFlag;
    LayerIsOpening();
    const eng::Vec2 o = visibleOrigin;
    const float W = visibleSize.width, H = visibleSize.height;
    const float window = winSize.width;
    // In landscape the upper parts move down by a tenth of the difference between the sides, cut
    // to a whole number: 1285 by 720 gives 56. In portrait nothing moves.
    const float m = landscape ? std::trunc(std::fabs(H - W) * 0.1f) : 0.f;
    auto column = [W](int k) { return ScoreLayer::columnCentre(k, W); };
    Game& match = *game();

    eng::LayerGradient* layer = eng::LayerGradient::create(eng::Color4B(0, 0, 0, 255), eng::Color4B(0, 0, 0, 255));
    layer->setContentSize(visibleSize);
    layer->setPosition(o);
    // The table hangs on the scene and not on this node, above 64 plus the number of cards in the
    // open trick. The mission panels use the highest order there is and so still lie over it.
    if (eng::Scene* scene = getScene()) scene->addChild(layer, 64 + static_cast<int>(match.trick.size()));
    // The first callback leaves the table the same way as its button does; the second builds it
    // again when the screen turns.
    overlays_.open(
        Overlay::ScoreTable, layer, [this] { gameChoice(true); }, [this] { rebuildScoreTable(); });

    const float titleY = 0.95f * H + o.y - 0.3f * m;
    eng::Label* title =
        ScoreLayer::addText(layer, Localization::localize(scoreTableByButton ? "BT_SCORE" : "MM_END_OF_ROUND"), Fonts::kBlack,
                            scoreTableByButton ? 45.f : 26.f, eng::Color3B(207, 109, 28), "lblScore",
                            eng::Vec2(o.x + W / 2, titleY), 12);
    title->setAlignment(eng::TextHAlignment::CENTER, eng::TextVAlignment::TOP);
    eng::Sprite* band = eng::Sprite::createWithSpriteFrameName("table_score_panel_1.png");
    band->setPosition(o.x + W / 2, 0.8f * H + o.y - m);
    SizeFit::fit(band, W, 150);
    layer->addChild(band, 12, "scoreHeaderPanel");
    eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName("round_icon.png");
    icon->setPosition(0.08f * W + o.x, 0.79f * H + o.y - m);
    SizeFit::fit(icon, 80, 45);
    layer->addChild(icon, 12, "imgRound");

    eng::ui::ListView* list = eng::ui::ListView::create();
    list->setTouchEnabled(true);
    list->setBounceEnabled(true);
    // The height is chosen so that the list ends 80 above the button's centre, whatever the origin
    // and the shift are. With H = 1280 and both at zero, the top is at 944, the height is 774.4
    // and the bottom is at 169.6, which is 89.6 + 80.
    list->setContentSize(eng::Size(W + o.x, H + o.y - 0.07f * H - 80 - (0.2f * H + 80) - m));
    list->setAnchorPoint(eng::Vec2(0.f, 1.f));
    list->setPosition(eng::Vec2(o.x, 0.8f * H - 80 + o.y - m));
    layer->addChild(list, 0, "listView");

    std::array<std::string, 4> names;
    for (std::size_t seat = 0; seat < 4; ++seat) names[seat] = match.players[seat]->getName();
    ScoreLayer::addHeadings(layer, names, o.x, 0.85f * H + o.y - m + m / 1.5f, W);

    std::array<int, 4> totals{};
    for (const std::vector<int>& deal : match.handHistory)
        for (std::size_t seat = 0; seat < 4; ++seat) totals[seat] += deal[seat];
    std::array<eng::Label*, 4> totalLabels{};
    std::array<eng::Node*, 4> boxes{};
    for (std::size_t seat = 0; seat < 4; ++seat) {
        totalLabels[seat] = eng::Label::createWithTTF(std::to_string(totals[seat]), Fonts::kBlack, 20);
        boxes[seat] = eng::Node::create();
        boxes[seat]->setName("layerBoxP" + std::to_string(seat + 1));
    }
    createPlayerBoxes(visibleSize, layer, false, totalLabels[0], totalLabels[1], totalLabels[2], totalLabels[3],
                      boxes[0], boxes[1], boxes[2], boxes[3], false, true, false);
    // Read after createPlayerBoxes. All four boxes take the human's scale, less 5 percent, so they
    // are equally large in the row.
    const float boxScale = boxes[3]->getScale() * 0.95f;
    // Indexed by seat: the human, seat 3, stands in the first column, and seats 0 to 2 follow in
    // columns 2 to 4.
    const int boxColumn[4] = {2, 3, 4, 1};
    for (std::size_t seat = 0; seat < 4; ++seat) {
        // Each box stands centred on its column, over the column's running totals.
        boxes[seat]->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        boxes[seat]->setScale(boxScale);
        boxes[seat]->setPosition(column(boxColumn[seat]), 0.79f * H + o.y - m);
        boxes[seat]->setLocalZOrder(12);
    }
    // These sizes belong to the table and outlive this layer: roundEnded aims the collected cards
    // by playerBoxHeight. They are therefore set for the current orientation after the boxes have
    // been built, with the short side as the height in landscape and as the width in portrait.
    playerBoxWidth = landscape ? 180.f : playerBoxShortSide;
    playerBoxHeight = landscape ? playerBoxShortSide : 170.f;

    ScoreLayer::fillRows(list, match.handHistory, match.moonShooters, W, window);

    std::vector<eng::MenuItem*> items;
    eng::MenuItemSprite* next =
        eng::MenuItemSprite::create(eng::Sprite::createWithSpriteFrameName("green_button.png"),
                                    eng::Sprite::createWithSpriteFrameName("green_button.png"),
                                    [this](eng::Ref*) { gameChoice(true); });
    next->setName("btnContinue");
    next->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    next->setPosition(o.x + W / 2, 0.07f * H + o.y);
    // 75 high, so that the whole button stands above the window's bottom edge.
    SizeFit::fit(next, 210, 75);
    items.push_back(next);
    if (!scoreTableByButton) {
        // Between deals the match can be left from here, through the same question as the table's.
        eng::MenuItemSprite* exit =
            eng::MenuItemSprite::create(eng::Sprite::createWithSpriteFrameName("exit_icon.png"),
                                        eng::Sprite::createWithSpriteFrameName("exit_icon.png"),
                                        [this](eng::Ref* item) { ShowConfirmMessage(item); });
        exit->setName("btnexitGameScore");
        exit->setAnchorPoint(eng::Vec2(0.f, 0.5f));
        exit->setPosition(o.x + 20, titleY);
        SizeFit::fit(exit, 65, 65);
        items.push_back(exit);
    }
    if (settings->missionMode && !scoreTableByButton) {
        // The choices apply to the deal that has just ended.
        auto missionButton = [&](const char* file, const char* name, float x, eng::MenuItem::Callback action) {
            eng::MenuItemSprite* item =
                eng::MenuItemSprite::create(eng::Sprite::create(file), eng::Sprite::create(file), std::move(action));
            item->setName(name);
            item->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            item->setPosition(o.x + x, 0.07f * H + o.y);
            SizeFit::fit(item, 65, 65);
            items.push_back(item);
        };
        // The first false makes missionChoice use the videos and the rewind for the previous hand;
        // the second means that closing the panel does not lead to the lose screen.
        missionButton("options_buttons.png", "btnMissionButtonsScore", 50,
                      [this](eng::Ref*) { openMissionButtons(false, false); });
        missionButton("info.png", "btnMissionInfoScore", 125.5f, [this](eng::Ref* item) { openMissionInfo(item); });
    }
    eng::Menu* menu = eng::Menu::createWithArray(items);
    menu->setName("scorelayermenu");
    // rebuildScoreTable finds the menu by this tag to switch it off when the table was hidden.
    // Without the tag, the buttons of a hidden table would stay enabled.
    menu->setTag(kLayoutTag);
    menu->setPosition(eng::Vec2::zero());
    layer->addChild(menu);
    ScoreLayer::addText(layer, Localization::localize(scoreTableByButton ? "GB_CANCEL" : "GB_CONTINUE"), Fonts::kBlack, 30,
                        eng::Color3B(20, 94, 12), "lblContinue", next->getPosition());
}

// Closes the score table, whichever way it was opened. missionChoice also calls this when no table
// is open, and then it does nothing; a second press during the first is ignored as well.
void GameSceneVexo::gameChoice(bool startNextDeal) {
    if (phase_.continuePressed() || !scoreTableLayer) return;
    phase_.pressContinue();
    ThirdPartyManager::getInstance()->logEvent("GAME_EVENT", "BACKTOGAMEFROMSCORE_BUTTON_CLICK",
                                               settings->getLevelName(room), settings->level, -1);
    SoundManager::playSound(SoundNames::Click);
    // The layer is removed while scoreTableLayer still points to it, before the overlay's entry is
    // closed; closeMissionPanel likewise takes its pointer first.
    scoreTableLayer->removeFromParentAndCleanup(true);
    overlays_.close(Overlay::ScoreTable);
    LayerIsClosing();
    // Ends the pause that scoreStatistic began. It runs for the table between deals too, since
    // that one may have replaced the button's table while the pause was still on.
    overlays_.resume(TableOverlays::Pause::ScoreTable);
    // Only a table between deals that was left by its own way out starts the next deal. After a
    // mission choice startNextDeal is false, because the mission's restart or its video brings the
    // deal; a table opened by the button just returns to the game.
    if (!scoreTableByButton && startNextDeal)
        startTheGame(false, visibleSize);
    else
        overlays_.markScoreTableByButton(false);
    // Cleared last, so that a press arriving while startTheGame runs is still refused.
    phase_.continueDone();
}
