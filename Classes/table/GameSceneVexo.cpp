// The table's set-up, the start of the match and of each deal, the layout for both orientations
// and the player boxes. Card play lives in GameSceneVexoCards.cpp, the end of tricks and deals in
// GameSceneVexoDeal.cpp.
#include "table/GameSceneVexo.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "Common/Fonts.h"
#include "Common/Operations.h"
#include "Common/moneyFormat.h"
#include "Common/nodeutils.h"
#include "app/AdMostManager.h"
#include "app/Localization.h"
#include "app/Mission.h"
#include "app/Room.h"
#include "app/ScreenScene.h"
#include "app/Settings.h"
#include "app/StorageNotices.h"
#include "app/ThirdPartyManager.h"
#include "cards/MatchSettlement.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/MoveTo.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/LayerGradient.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/Label.h"
#include "table/TableEffects.h"
#include "widgets/KeyRelay.h"
#include "widgets/PlayerInfoLayer.h"
#include "widgets/ScoreLayer.h"
#include "widgets/SizeFit.h"

namespace {

// The label gets no position here. It is added under its name at z 3, and drawLayout finds it
// again by that name, so the names passed in init and those looked up there must match. The anchor
// is the middle of the lower edge, so a layout y is the foot of the text.
eng::Label* cornerLabel(eng::Node* table, const std::string& text, float size, const std::string& name,
                        eng::Color3B color = eng::Color3B(243, 243, 243)) {
    eng::Label* label = eng::Label::createWithTTF(text, Fonts::kBlack, size);
    label->setAlignment(eng::TextHAlignment::CENTER);
    label->setAnchorPoint(eng::Vec2(0.5f, 0.f));
    label->setColor(color);
    table->addChild(label, 3, name);
    return label;
}

// The name is put on the sprite itself because the callers add it without giving one. drawLayout
// later fetches these sprites by name.
eng::Sprite* frameSprite(const std::string& frame, const std::string& name, eng::Vec2 anchor) {
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(frame);
    sprite->setName(name);
    sprite->setAnchorPoint(anchor);
    return sprite;
}

// A button whose two images are the same picture, in a menu of its own kind (tag 1234).
eng::MenuItemSprite* buttonItem(eng::Sprite* normal, eng::Sprite* selected, float w, float h,
                                eng::MenuItem::Callback action) {
    eng::MenuItemSprite* item = eng::MenuItemSprite::create(normal, selected, std::move(action));
    SizeFit::fit(item, w, h);
    return item;
}

// The tag is how LayerIsOpening and LayerIsClosing recognise the menus they switch off and on; a
// menu without it would stay live under an open layer. With the menu at zero, the item positions
// that drawLayout sets are the table's own coordinates.
eng::Menu* buttonMenu(eng::Node* table, const std::vector<eng::MenuItem*>& items) {
    eng::Menu* menu = eng::Menu::createWithArray(items);
    menu->setTag(GameSceneVexo::kLayoutTag);
    menu->setPosition(eng::Vec2::zero());
    table->addChild(menu);
    return menu;
}

// Moves and scales a node to its layout place over 0.2 s, replacing a running layout move.
void glide(eng::Node* node, eng::Vec2 at, float w, float h, eng::FiniteTimeAction* then = nullptr) {
    if (!node) return;
    const eng::Vec2 scale = SizeFit::scaleFor(node, w, h);
    // Move and scale run side by side, and an action given as `then` follows once both have ended.
    // For a null node the function has already returned, so `then` would not run: hang it only on
    // a node that is sure to exist.
    eng::FiniteTimeAction* move =
        eng::Spawn::create(eng::MoveTo::create(0.2f, at), eng::ScaleTo::create(0.2f, scale.x, scale.y));
    nodeutils::run_action(node, then ? eng::Sequence::create(move, then) : move, GameSceneVexo::kLayoutTag, true, false);
}

// Used for the labels, which jump to their place and keep their scale, while glide animates the
// sprites and buttons.
void place(eng::Node* node, eng::Vec2 at) {
    if (node) node->setPosition(at);
}

}  // namespace

GameSceneVexo::Speed GameSceneVexo::speedFor(int gameSpeed) {
    switch (gameSpeed) {
        case 4: return {0.3f, 1.366f, 0.166f};
        case 5: return {0.1f, 0.683f, 0.083f};
        case 6: return {0.4f, 0.5464f, 0.0664f};
        case 7: return {0.4f, 0.4553333f, 0.0553333f};
        default: return {0.4f, 1.366f, 0.166f};
    }
}

// The times do not fall as the setting rises: 4 gives 0.33, 5 gives 0.35 and 6 gives 0.45. Setting
// 7 has no case of its own and takes the 0.4 of the default.
float GameSceneVexo::throwTime(int gameSpeed) {
    switch (gameSpeed) {
        case 4: return 0.33f;
        case 5: return 0.35f;
        case 6: return 0.45f;
        default: return 0.4f;
    }
}

// An empty result tells startTheGame to log nothing. The passing test comes before the switch and
// wins over it: with passing off and a direction other than Hold, the answer is the no-pass
// category whatever allowedPlays says. With passing off but the direction Hold, allowedPlays 2 and
// the new network, it is AI_GAME_EVENT_MOON_SHOT_NEW.
std::string GameSceneVexo::networkCategory(bool anySeatUsesNetwork, bool statsFlag, bool passCards, int passDirection,
                                           int allowedPlays, bool useNewNetwork, bool useDefensiveNetwork) {
    if (!anySeatUsesNetwork || !statsFlag) return {};
    if (!passCards && passDirection != PassDirection::Hold) return "AI_GAME_EVENT_NO_PASS";
    switch (allowedPlays) {
        case 1: return "AI_GAME_EVENT";
        case 2: return useNewNetwork ? "AI_GAME_EVENT_MOON_SHOT_NEW" : "AI_GAME_EVENT_MOON_SHOT";
        case 3: return useDefensiveNetwork ? "AI_GAME_EVENT_DEFENSIVE" : "AI_GAME_EVENT_DEFENSIVE_NO_SUPERVISED";
        default: return {};
    }
}

// startTheGame picks a name with the same index that picks the bot's picture, so entry k belongs
// to avatar k. Reordering the list changes which name goes with which picture, and it has to have
// at least Settings::kAvatarCount entries. The array is built once, on the first call.
const std::array<const char*, 33>& GameSceneVexo::computerNames() {
    static const std::array<const char*, 33> names{
        "Amelia", "Oliver", "Harry",   "Isla",   "Jack",   "Lily",    "George", "Sophia", "Jacob",
        "Grace",  "Isabella", "Oscar", "Kylo",   "Wilder", "Eason",   "Skyler", "Adonis", "Bridger",
        "Apollo", "Owen",   "Ava",     "Emma",   "James",  "Michael", "Olivia", "David",  "Ryan",
        "Linda",  "Edward", "Richard", "Emily",  "Matthew", "Thomas"};
    return names;
}

// The human's own picture is left out, so no bot shares it, and a shuffle without repeats gives
// the bots different ones. With profileIndex 2 the list starts as 0, 1, 3, 4 and so on. The first
// three entries serve seats 0 to 2.
std::vector<int> GameSceneVexo::shuffledBotPictures(int profileIndex, std::uint32_t seed) {
    std::vector<int> pictures;
    for (int i = 0; i < Settings::kAvatarCount; ++i)
        if (i != profileIndex) pictures.push_back(i);
    std::mt19937 random(seed);
    // The forward shuffle: position i swaps with a uniform pick among those not yet fixed.
    for (std::size_t i = 0; i + 1 < pictures.size(); ++i) {
        // The pick is an offset from i, not a position. With four pictures it ranges over 0 to 3,
        // then 0 to 2, then 0 to 1; the last picture has no choice left, so the loop stops before
        // it. An offset of 0 leaves the picture where it is.
        std::uniform_int_distribution<std::size_t> pick(0, pictures.size() - 1 - i);
        const std::size_t k = pick(random);
        if (k != 0) std::swap(pictures[i], pictures[i + k]);
    }
    return pictures;
}

// Writes the mission's fixed rules over the live settings, which the match then reads; leaveTable
// undoes this by reloading the main settings. The pass directions are handled last on purpose: a
// mission whose passing switch says off but which fixes the left pass ends with passCards true.
void GameSceneVexo::applyMissionRules(const Mission& m) {
    // The wanted value is worked out by the caller even for a free parameter and is then dropped,
    // so the player's own choice stands.
    auto set = [](int param, bool& option, bool value) {
        if (param != Mission::PARAM_FREE) option = value;
    };
    set(m.jackOfDiamondsParam, settings->jackOfDiamonds, m.jackOfDiamondsParam == Mission::SWITCH_ON);
    set(m.queenOfSpadesParam, settings->queenOfSpades, m.queenOfSpadesParam == 0);
    set(m.firstRoundHeartsParam, settings->firstRoundHearts, m.firstRoundHeartsParam == 0);
    set(m.shootersChoiceParam, settings->moonShotAddsToOpponents, m.shootersChoiceParam == Mission::SHTCH_A);
    set(m.passCardsParam, settings->passCards, m.passCardsParam == 0);
    // A fixed pass direction means the mission passes, whatever its passing switch said.
    for (int direction : {m.passRightParam, m.passLeftParam, m.passOverParam})
        if (direction != Mission::PARAM_FREE) settings->passCards = true;
}

// Nothing is dealt here. The first layout hangs startTheGameOnScreenInit on the end of the
// settings button's glide, so the deal follows the opening animation. Without a table there is no
// layout and therefore no match.
eng::Scene* GameSceneVexo::createScene() {
    GameSceneVexo* table = create();
    eng::Scene* scene = ScreenScene::withLayer(table);
    if (table) table->drawLayout(table->visibleSize, table->visibleOrigin, true);
    return scene;
}

// Differs from createScene by the restoreNext mark alone. It has to be set before the opening
// glide ends, because startTheGameOnScreenInit then asks phase_ whether to load the stored match
// or deal a new one.
eng::Scene* GameSceneVexo::createForSavedGame() {
    GameSceneVexo* table = create();
    eng::Scene* scene = ScreenScene::withLayer(table);
    if (table) {
        table->phase_.restoreNext();
        table->drawLayout(table->visibleSize, table->visibleOrigin, true);
    }
    return scene;
}

GameSceneVexo* GameSceneVexo::create() { return eng::NodeFactory::create<GameSceneVexo>(); }

// The release pairs with the retain in init, and hearts is a plain pointer made with new there, so
// the table has to free it itself.
GameSceneVexo::~GameSceneVexo() {
    if (scoreItem) scoreItem->release();
    delete hearts;
}

// The table's way into a phase, with the clean-up that goes with it. TablePhase decides whether
// the change is allowed; when it refuses, nothing on the table is touched.
void GameSceneVexo::enter(TablePhase::Phase next, TablePhase::Deal deal) {
    // The old phase and the running effect are read first, because phase_.enter replaces both and
    // the clean-up below compares before with after.
    const TablePhase::Phase from = phase_.now();
    const bool effectShown = phase_.effectRunning();
    if (!phase_.enter(next, deal)) return;
    // A rewind drops whatever is on screen; otherwise the effect's pictures go with its phase.
    if ((effectShown && !phase_.effectRunning()) || next == TablePhase::BeforeDeal) TableEffects::drop(*this);
    // The passing lists are still needed while the exchange runs, so they go when it is left,
    // whichever phase follows.
    if (from == TablePhase::Exchanging) clearPassingLists();
    const bool dealOver = next == TablePhase::ScoreTable || next == TablePhase::MatchOver;
    // The score table, the end of the match and a rewind to before the deal each end the use of
    // the current cards, so the records of play are emptied along with the passing lists.
    if (dealOver || next == TablePhase::BeforeDeal) clearObjects();
}

// The driver is attached anew on each call, so it works on the match that exists now, even when
// one was started or loaded since the last call. Fetch it through here and do not keep the
// reference across a change of match.
TurnDriver& GameSceneVexo::driver() {
    driver_.attach(game());
    return driver_;
}

// Builds the fixed parts of the table: pictures, buttons, corner labels and the empty Hearts
// holder. Many nodes get a size but no final place, since drawLayout has to follow. The player
// boxes come later, in startTheGame, because they show names and strengths that exist only once a
// match does.
bool GameSceneVexo::init() {
    listenForAds();
    handNoneError = false;
    eng::KeyValueStore* store = eng::KeyValueStore::getInstance();
    store->setIntegerForKey("PCSC", 0);
    eng::Director* director = eng::Director::getInstance();
    phase_.tapAt(director->getClock());

    setName("GameSceneVexo");
    ThirdPartyManager* analytics = ThirdPartyManager::getInstance();
    analytics->logScreen("Game Screen");
    analytics->sendSourceOfAppLaunch();

    // The index is brought into range before the mission is looked up, and the rules are applied
    // before a match can read the settings. The mission may still be null, so its rules are
    // skipped then and the score corner falls back to the losing score.
    if (settings->missionMode) {
        settings->missionIndex = Mission::clampIndex(settings->missionIndex);
        mission = Mission::current();
        if (mission) applyMissionRules(*mission);
    }

    room = Room::selected();
    analytics->logEvent("GAME_EVENT", "GAME_STARTED", settings->getLevelName(room), settings->level,
                        settings->mixPlayerType);

    visibleOrigin = director->getVisibleOrigin();
    visibleSize = director->getVisibleSize();
    winSize = director->getWinSize();
    landscape = visibleSize.width > visibleSize.height;

    // One number from the system's random device seeds the shuffle, so the bots change from table
    // to table. The list is kept for the life of the table: names and pictures are both looked up
    // in it, and a new shuffle in mid-match would part them.
    std::random_device device("/dev/urandom");
    botPictureIndexes = shuffledBotPictures(settings->profileIndex, device());

    const eng::Vec2 o = visibleOrigin;
    const float W = visibleSize.width, H = visibleSize.height;
    const std::string backgroundFile = "backgrounds/roombg" + std::to_string(room + 1) + ".jpg";
    // A missing picture comes back as a placeholder sprite, so that is what is tested. In that
    // case neither the background nor the dimming layer is added and the failure is logged.
    // drawLayout therefore copes with both being absent. Room numbers count from 0 and files from
    // 1: room 0 loads roombg1.jpg.
    if (eng::Sprite* background = eng::Sprite::create(backgroundFile); !background->isPlaceholder()) {
        background->setName("background");
        background->setAnchorPoint(eng::Vec2(0.5f, 0.f));
        background->setPosition(o.x + W / 2.f, o.y);
        SizeFit::fit(background, W, H);
        addChild(background);
        // Both ends of the gradient are black, so it is an even dimming whose strength is the
        // opacity set below. It is sized through its content size, not scaled, and drawLayout does
        // the same.
        backgroundLayer = eng::LayerGradient::create(eng::Color4B(0, 0, 0, 255), eng::Color4B(0, 0, 0, 255));
        backgroundLayer->setName("backgroundLayer");
        backgroundLayer->setContentSize(visibleSize);
        backgroundLayer->setPosition(o);
        backgroundLayer->setOpacity(static_cast<std::uint8_t>(backgroundDim));
        addChild(backgroundLayer);
    } else {
        analytics->logEvent("GAMESCENE_EVENT", "BACKGROUND_LOAD_ERROR", "BACKGROUND_LOAD_ERROR", settings->level, -1);
    }

    eng::Sprite* front = frameSprite("background_shadow.png", "backgroundFront", eng::Vec2(0.5f, 0.f));
    front->setPosition(o.x + W / 2.f, o.y);
    SizeFit::fit(front, W, H);
    addChild(front);

    eng::Sprite* alt = eng::Sprite::create("backgrounds/redbg.png");
    alt->setName("backgroundAltSprite");
    alt->setAnchorPoint(eng::Vec2(0.5f, 1.f));
    SizeFit::fit(alt, W, H * 0.427f + 30.f);
    addChild(alt);

    eng::Sprite* panel = frameSprite("under_panel.png", "imgPanel", eng::Vec2(0.5f, 0.f));
    SizeFit::fit(panel, W * 1.3f, 110.f);
    addChild(panel);

    // The item takes one node for its normal and one for its pressed state, so the same picture is
    // made into two separate sprites.
    auto same = [](const std::string& frame) {
        return std::make_pair(eng::Sprite::createWithSpriteFrameName(frame), eng::Sprite::createWithSpriteFrameName(frame));
    };
    auto sameFile = [](const std::string& file) {
        return std::make_pair(eng::Sprite::create(file), eng::Sprite::create(file));
    };
    auto [settingsA, settingsB] = same("settings_icon.png");
    settingsItem = buttonItem(settingsA, settingsB, 65, 65, [this](eng::Ref* item) { openSettings(item); });
    settingsMenu = buttonMenu(this, {settingsItem});
    auto [exitA, exitB] = same("exit_icon.png");
    exitItem = buttonItem(exitA, exitB, 65, 65, [this](eng::Ref* item) { ShowConfirmMessage(item); });
    exitMenu = buttonMenu(this, {exitItem});
    exitMenu->setName("exitMenu");
    auto [scoreA, scoreB] = same("tablo_icon.png");
    scoreItem = buttonItem(scoreA, scoreB, 65, 65, [this](eng::Ref* sender) { scoreStatistic(sender); });
    scoreItem->retain();  // the item lives with the table also when no menu holds it
    // A losing score of 1 means a single game, which gets no score button. scoreMenu then stays
    // unset, drawLayout skips scoreItem, and in portrait the review button moves into the free
    // corner.
    if (settings->losingScore != 1) scoreMenu = buttonMenu(this, {scoreItem});
    if (settings->missionMode) {
        auto [optionsA, optionsB] = sameFile("options_buttons.png");
        missionButtonsItem =
            buttonItem(optionsA, optionsB, 65, 65, [this](eng::Ref*) { openMissionButtons(true, false); });
        // Both hang from the top edge, in the band of the stake corner that a mission does not show.
        missionButtonsItem->setAnchorPoint(eng::Vec2(0.5f, 1.f));
        missionButtonsMenu = buttonMenu(this, {missionButtonsItem});
        auto [infoA, infoB] = sameFile("info.png");
        missionInfoItem = buttonItem(infoA, infoB, 65, 65, [this](eng::Ref* item) { openMissionInfo(item); });
        missionInfoItem->setAnchorPoint(eng::Vec2(0.5f, 1.f));
        missionInfoMenu = buttonMenu(this, {missionInfoItem});
    }
    // The three review items share this one callback, so a tap does the same whichever of them is
    // showing.
    auto review = [this](eng::Ref* sender) { showAdForPlayedCards(sender); };
    auto [reviewA, reviewB] = same("preview.png");
    reviewItem = buttonItem(reviewA, reviewB, 65, 65, review);
    reviewItem->setAnchorPoint(eng::Vec2(0.5f, 0.f));
    auto [watchBackA, watchBackB] = same("preview_watch_bg.png");
    reviewWatchBackItem = buttonItem(watchBackA, watchBackB, 73, 73, review);
    reviewWatchBackItem->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // Ten degrees in half a second, without end, makes a full turn in 18 seconds. The item is
    // anchored at its centre so that it spins in place; its layout position is therefore its
    // middle, while the two other review items stand on their lower edge.
    reviewWatchBackItem->runAction(eng::RepeatForever::create(eng::RotateBy::create(0.5f, 10.f)));
    reviewWatchBackItem->setVisible(false);
    auto [watchA, watchB] = same("preview_watch.png");
    reviewWatchItem = buttonItem(watchA, watchB, 60, 60, review);
    reviewWatchItem->setAnchorPoint(eng::Vec2(0.5f, 0.f));
    reviewWatchItem->setVisible(false);
    reviewItem->setName("btnReview");
    reviewWatchBackItem->setName("btnReviewWatchBack");
    reviewWatchItem->setName("btnReviewWatch");
    reviewMenu = buttonMenu(this, {reviewItem, reviewWatchBackItem, reviewWatchItem});

    watchSeeLeftLabel = eng::Label::createWithTTF(std::to_string(watchSeeLeft) + "x", Fonts::kBlack, 30);
    watchSeeLeftLabel->setColor(eng::Color3B(184, 169, 193));
    watchSeeLeftLabel->setAlignment(eng::TextHAlignment::CENTER);
    watchSeeLeftLabel->setAnchorPoint(eng::Vec2(1.f, 0.5f));
    addChild(watchSeeLeftLabel, 3);
    getReadyForPlayer(false);
    KeyRelay::attach(this, [this](int keyCode, eng::Event* event) { onKeyReleased(keyCode, event); });

    cornerLabel(this, Localization::localize(settings->missionMode ? "HANDS" : "MM_SCORE"), 18, "lblScorePartCaption");
    eng::Sprite* scoreBack = frameSprite("layer_score_bg.png", "imgScorePart", eng::Vec2::zero());
    SizeFit::fit(scoreBack, 125, 45);
    addChild(scoreBack, 3);
    // Three cases share this corner: a mission shows how many hands it lasts, a single game shows
    // words instead of the bare number 1, and any other match shows its losing score.
    std::string scoreText;
    if (settings->missionMode && mission)
        scoreText = std::to_string(mission->handsToPlay);
    else
        scoreText = settings->losingScore == 1 ? Localization::localize("MM_SINGLE_GAME") : std::to_string(settings->losingScore);
    cornerLabel(this, scoreText, 22, "lblScorePart");
    // Empty until startTheGame calls setRoundLabel, as the hand number comes from the match.
    roundLabel = cornerLabel(this, "", 15, "lblRound");
    // The reward corner is built in every match and merely hidden without a bet, so drawLayout can
    // place its parts without asking for the mode.
    cornerLabel(this, Localization::localize("HELP_REWARD_UPPER"), 18, "lblBetPartCaption")->setVisible(settings->betMode);
    eng::Sprite* betBack = frameSprite("layer_bid_bg.png", "imgBetPart", eng::Vec2(1.f, 1.f));
    SizeFit::fit(betBack, 125, 45);
    betBack->setVisible(settings->betMode);
    addChild(betBack, 3);
    // The amount shown is what the bid would win according to MatchSettlement, not the bid itself.
    const double prize = static_cast<double>(MatchSettlement::winnings(settings->bid));
    cornerLabel(this, moneyFormat::BytesToSize(prize), 22, "lblBetPart", eng::Color3B(223, 133, 49))
        ->setVisible(settings->betMode);
    eng::Sprite* coin = frameSprite("gold.png", "imgCoin", eng::Vec2(0.5f, 0.5f));
    SizeFit::fit(coin, 29, 29);
    coin->setVisible(settings->betMode);
    addChild(coin, 3);

    setGameSpeed();
    // Only the holder is made here. startTheGame fills it through playTheGame, and until then
    // there are no players to read.
    hearts = new Hearts();

    SizeFit::fit(reviewWatchItem, 60, 60);
    SizeFit::fit(reviewWatchBackItem, 73, 73);
    // Without a rewarded video the review buttons are faded to 75 of 255, about 29 percent, and
    // the pass video nodes to 150, about 59 percent. This changes their look and not whether they
    // can be tapped. drawLayout repeats the check for the two review buttons.
    const bool video = analytics->isRewardedAdAvailableNow();
    reviewWatchItem->setOpacity(video ? 255 : 75);
    reviewWatchBackItem->setOpacity(video ? 255 : 75);
    for (eng::Node* node : passVideoNodes()) node->setOpacity(video ? 255 : 150);
    return true;
}

// Collects just those nodes that exist at the moment, so callers can loop without testing for
// null. The casts give the mixed node types one common type, which the braced list needs.
std::vector<eng::Node*> GameSceneVexo::passVideoNodes() const {
    std::vector<eng::Node*> nodes;
    for (eng::Node* node : {noPassVideoButton, static_cast<eng::Node*>(noPassVideoLabel), noPassVideoIcon,
                            static_cast<eng::Node*>(noPassVideoInfoLabel), dealAgainVideoButton,
                            static_cast<eng::Node*>(dealAgainVideoLabel), dealAgainVideoIcon})
        if (node) nodes.push_back(node);
    return nodes;
}

// The three times are copies. After a change of the speed setting this has to be called again
// before the table uses the new values.
void GameSceneVexo::setGameSpeed() {
    const Speed speed = speedFor(settings->gameSpeed);
    speedBase = speed.base;
    speedDelay = speed.delay;
    speedFade = speed.fade;
}

// The stored match is removed so that it cannot be resumed after the player has left. In mission
// mode the settings still hold the rules written by applyMissionRules, and reloading brings the
// player's own options back.
void GameSceneVexo::leaveTable() {
    removeSavedGame();
    if (settings->missionMode) settings->reloadMainSettings();
}

// Runs once the settings button has finished its opening glide. It takes one of three ways: leave
// an existing match alone, load the stored one, or deal and store a new one.
void GameSceneVexo::startTheGameOnScreenInit(eng::Node*) {
    // Dealt already, when the table went to the background while it glided in.
    if (game()) return;
    // True for a table marked by createForSavedGame. The visible area is read again first because
    // the stored match is laid out for the size of this moment, and the return keeps a new hand
    // from being dealt over it.
    if (phase_.resumeSaved()) {
        takeVisibleArea();
        loadSavedGame(visibleSize);
        return;
    }
    dealFirstHand();
    // The stake was taken before the table opened: with the match on disk from its first deal, a
    // crash before the first trip to the background costs neither.
    if (!writeSavedGame()) StorageNotices::savedMatchNotWritten();
}

// The screen may have turned between init and the end of the opening glide, so the sizes taken in
// init are not relied on when the cards are dealt.
void GameSceneVexo::takeVisibleArea() {
    eng::Director* director = eng::Director::getInstance();
    visibleSize = director->getVisibleSize();
    visibleOrigin = director->getVisibleOrigin();
}

void GameSceneVexo::dealFirstHand() {
    takeVisibleArea();
    startTheGame(true, visibleSize);
}

// Starts a deal, the first or a later one. The first creates the match and seats the boxes; later
// ones keep both and reset what the last deal left. The match has to be advanced before the boxes
// and scores are touched, as they read names, strengths and points from it.
void GameSceneVexo::startTheGame(bool firstDeal, eng::Size size) {
    lastTrickPoints = 0;
    clearObjects();
    ThirdPartyManager* analytics = ThirdPartyManager::getInstance();
    analytics->logEvent("GAME_EVENT", "ROUND_STARTED", settings->getLevelName(room), settings->level,
                        settings->mixPlayerType);
    if (firstDeal) {
        // playTheGame has to come first, since it provides the players that are named in the loop
        // below. Seats 0 to 2 are the bots; seat 3 is the human and gets no name here.
        hearts->playTheGame(this);
        for (int seat = 0; seat < 3; ++seat)
            hearts->game->players[static_cast<std::size_t>(seat)]->name =
                computerNames()[static_cast<std::size_t>(botPictureIndexes[static_cast<std::size_t>(seat)])];
    } else {
        game()->playNewGame();
    }
    Game& match = *game();
    bool network = false;
    for (Player* player : match.players) network = network || player->usesNetwork;
    const std::string category =
        networkCategory(network, match.aiStatsRound, match.rules.passCards, match.passDirection, match.allowedPlays,
                        match.useNewNetwork, match.useDefensiveNetwork);
    if (!category.empty())
        analytics->logEvent(category, "ROUND_STARTED", settings->getLevelName(room), settings->level, -1);

    if (firstDeal) {
        seatPlayerBoxes(size, Fonts::kBlack);
    } else {
        // A later deal reuses the boxes: the shading nodes are made visible again and the box size
        // is set for the current orientation. The labels' "0" is brief, as
        // setValueOfScoreForPlayer writes the deal and total points right after.
        for (int seat = 0; seat < 4; ++seat) setPlayerShadow(seat, true);
        playerBoxWidth = landscape ? 180.f : playerBoxShortSide;
        playerBoxHeight = landscape ? playerBoxShortSide : 170.f;
        for (eng::Label* label : scoreLabels) label->setString("0");
    }
    for (int seat = 0; seat < 4; ++seat) setValueOfScoreForPlayer(seat);
    setRoundLabel();

    // The deal's landing opens the passing panel over the fanned hand, or says that this deal
    // passes nothing.
    enter(TablePhase::Dealing, {match.rules.passCards});
    printDeck(true, true);
    // Read after the phase has been entered, because the answer depends on it: it is true when
    // this deal has no passing phase.
    passCardsPutBelow = !phase_.passingPhase();
}

// The translated text holds an '@' where the number goes: "Round @" with three hands dealt becomes
// "Round 3". Only the first '@' is replaced, and a text without one is shown unchanged.
void GameSceneVexo::setRoundLabel() {
    std::string round = Localization::localize("MM_ROUND_NO");
    if (const auto at = round.find('@'); at != std::string::npos) round.replace(at, 1, std::to_string(game()->handsDealt));
    roundLabel->setString(round);
}

// Makes the bare boxes and score labels, then has createPlayerBoxes fill them with relayout off.
// The tags 0 to 3 are the seats. Anchored at zero, a box is positioned by its lower left corner,
// which is what setPlayerBoxesLocations works out.
void GameSceneVexo::seatPlayerBoxes(eng::Size size, const char* font) {
    for (eng::Label*& label : scoreLabels) label = eng::Label::createWithTTF("0", font, 17);
    for (int seat = 0; seat < 3; ++seat) {
        eng::Node* box = eng::Node::create();
        box->setAnchorPoint(eng::Vec2::zero());
        box->setTag(seat);
        playerBoxes[static_cast<std::size_t>(seat)] = box;
    }
    humanPlayerBox = eng::Node::create();
    humanPlayerBox->setAnchorPoint(eng::Vec2::zero());
    humanPlayerBox->setTag(3);
    createPlayerBoxes(size, this, true, scoreLabels[0], scoreLabels[1], scoreLabels[2], scoreLabels[3], playerBoxes[0],
                      playerBoxes[1], playerBoxes[2], humanPlayerBox, landscape, false, false);
    // The natural letter scale is taken while the label still reads "0" and before
    // setValueOfScoreForPlayer enlarges any letter; taken later, it could already contain the 1.35
    // factor.
    if (eng::Node* letter = scoreLabels[0]->getLetter(0)) scoreLetterScale = letter->getScale();
}

void GameSceneVexo::clearObjects() {
    playLog.clear();
    tableCards.clear();
    clearPassingLists();
}

// These lists run in parallel, one entry per passing slot, so they are emptied together. Clearing
// one alone would leave the same index meaning different slots.
void GameSceneVexo::clearPassingLists() {
    passSlotFrames.clear();
    passCardSprites.clear();
    passCardIndexes.clear();
    passCardHomePositions.clear();
    passCardZOrders.clear();
    passCardRotations.clear();
    passSlotImages.clear();
}

// Takes the cards out of the slots but keeps the slots. With three of them the index list becomes
// -1, -1, -1, where clearPassingLists would leave it with no entries. The frames and slot pictures
// are not touched, so the panel stays usable, and the pointers to a card on the move are dropped
// with the rest.
void GameSceneVexo::emptyPassSlots() {
    std::fill(passCardSprites.begin(), passCardSprites.end(), nullptr);
    std::fill(passCardIndexes.begin(), passCardIndexes.end(), -1);
    std::fill(passCardHomePositions.begin(), passCardHomePositions.end(), eng::Vec2::zero());
    std::fill(passCardZOrders.begin(), passCardZOrders.end(), 0);
    std::fill(passCardRotations.begin(), passCardRotations.end(), 0.f);
    passMovingCard = nullptr;
    passMovingSlotImage = nullptr;
}

// Places the table's fixed parts for either orientation and can be called again at any time: it
// makes no nodes, and finds them by name or member. The landscape flag is updated first, because
// the player boxes laid out afterwards depend on it. Boxes and cards are not moved here.
void GameSceneVexo::drawLayout(eng::Size size, eng::Vec2 o, bool firstLayout) {
    landscape = size.width > size.height;
    const float W = size.width, H = size.height;
    const bool single = settings->losingScore == 1;
    glide(getChildByName("background"), {o.x + W / 2, o.y}, W, H);
    if (backgroundLayer) {
        backgroundLayer->setContentSize(size);
        backgroundLayer->setPosition(o);
    }
    glide(getChildByName("backgroundFront"), {o.x + W / 2, o.y}, W, H);
    const bool video = ThirdPartyManager::getInstance()->isRewardedAdAvailableNow();
    if (reviewWatchItem) reviewWatchItem->setOpacity(video ? 255 : 75);
    if (reviewWatchBackItem) reviewWatchBackItem->setOpacity(video ? 255 : 75);

    // The start of the match hangs on the settings button's glide alone, in either branch, so it
    // is triggered once. On later layouts it is null, and turning the screen does not start
    // anything.
    eng::FiniteTimeAction* start =
        firstLayout ? eng::CallFuncN::create([this](eng::Node* n) { startTheGameOnScreenInit(n); }) : nullptr;
    if (landscape) {
        glide(getChildByName("imgPanel"), {o.x + W / 2, o.y}, W, 140);
        glide(getChildByName("backgroundAltSprite"), {o.x + W / 2, o.y + 70}, W, 140);
        // Its bottom on the window's edge and its top at the settings button's foot.
        glide(exitItem, {o.x + 40, o.y + 32}, 65, 65);
        glide(settingsItem, {o.x + 40, o.y + 97}, 65, 65, start);
        if (scoreMenu) glide(scoreItem, {o.x + W - 40, o.y + 97}, 65, 65);
        glide(missionInfoItem, {o.x + W - 47.5f, o.y + H - 15}, 65, 65);
        glide(missionButtonsItem, {o.x + W - 123, o.y + H - 15}, 65, 65);
        glide(reviewItem, {o.x + W - 40, o.y + 18}, 65, 65);
        if (watchSeeLeftLabel) {
            // The anchor changes with the orientation, centred on its foot here and at its right
            // middle in portrait. Both branches set it, because a rotation finds the value the
            // other one left.
            watchSeeLeftLabel->setAnchorPoint(eng::Vec2(0.5f, 0.f));
            watchSeeLeftLabel->setPosition(o.x + W - 40, o.y);
        }
        glide(reviewWatchBackItem, {o.x + W - 40, o.y + 49}, 73, 73);
        glide(reviewWatchItem, {o.x + W - 40, o.y + 21}, 60, 60);
    } else {
        glide(getChildByName("imgPanel"), {o.x + W / 2, o.y + 0.375f * H}, W, 140);
        // This picture hangs from its top edge. With a height of 1000 its top is at 375 + 60 = 435
        // and its asked height is 427 + 50 = 477, so it reaches 42 below the screen's foot and
        // leaves no gap there.
        glide(getChildByName("backgroundAltSprite"), {o.x + W / 2, o.y + 0.375f * H + 60}, W, 0.427f * H + 50);
        glide(exitItem, {o.x + 47.5f, o.y + 0.395f * H + 4}, 65, 65);
        glide(settingsItem, {o.x + 122.5f, o.y + 0.395f * H + 23}, 65, 65, start);
        if (scoreMenu) glide(scoreItem, {o.x + W - 47.5f, o.y + 0.395f * H + 4}, 65, 65);
        glide(missionInfoItem, {o.x + W - 47.5f, o.y + H - 15}, 65, 65);
        glide(missionButtonsItem, {o.x + W - 123, o.y + H - 15}, 65, 65);
        // In a single game the review button takes the corner of the missing score button;
        // otherwise it stands 75 further in, beside it. The counter and the two watch items below
        // follow the same choice and have to move with it.
        glide(reviewItem, single ? eng::Vec2(o.x + W - 47.5f, o.y + 0.395f * H + 4) : eng::Vec2(o.x + W - 122.5f, o.y + 0.395f * H + 22),
              65, 65);
        if (watchSeeLeftLabel) {
            watchSeeLeftLabel->setAnchorPoint(eng::Vec2(1.f, 0.5f));
            watchSeeLeftLabel->setPosition(single ? eng::Vec2(o.x + W - 84.5f, o.y + 0.395f * H + 35)
                                                  : eng::Vec2(o.x + W - 159.5f, 0.395f * H + 27));
        }
        glide(reviewWatchBackItem,
              single ? eng::Vec2(o.x + W - 47.5f, o.y + 0.395f * H + 40) : eng::Vec2(o.x + W - 122.5f, o.y + 0.395f * H + 55),
              73, 73);
        glide(reviewWatchItem,
              single ? eng::Vec2(o.x + W - 47.5f, o.y + 0.395f * H + 12) : eng::Vec2(o.x + W - 122.5f, o.y + 0.395f * H + 27),
              60, 60);
    }
    // In portrait both upper corners sit 10 lower. With a height of 1000 the captions stand at 953
    // instead of 963.
    const float top = landscape ? 0.f : 10.f;
    place(getChildByName("lblScorePartCaption"), {o.x + 72.5f, o.y + H - 37 - top});
    glide(getChildByName("imgScorePart"), {o.x + 10, o.y + H - 85 - top}, 125, 76);
    place(getChildByName("lblScorePart"), {72.5f, o.y + H - 65 - top});
    place(roundLabel, {72.5f, o.y + H - 85 - top});
    place(getChildByName("lblBetPartCaption"), {o.x + W - 72.5f, o.y + H - 37 - top});
    glide(getChildByName("imgBetPart"), {o.x + W - 10, o.y + H - 8.3f - top}, 125, 63);
    place(getChildByName("lblBetPart"), {o.x + W - 90, o.y + H - 65 - top});
    glide(getChildByName("imgCoin"), {o.x + W - 40, o.y + H - 52 - top}, 20, 20);
}

// Puts the new layout off by a second. The sizes are not passed along: applicationHasNewRotation
// reads them when the timer fires, so a further turn in the meantime is taken into account.
void GameSceneVexo::applicationHasNewRotationSchedule(float) {
    scheduleOnce([this](float dt) { applicationHasNewRotation(dt); }, 1.0f, "applicationHasNewRotation");
}

// The order matters. Cards already chosen for passing are taken back before anything moves, then
// the fixed parts, the player boxes and the hand are laid out, and the open panels follow. The
// choice is handed to reopenPassPanel at the very end, when the hand lies in its new place.
void GameSceneVexo::applicationHasNewRotation(float) {
    eng::Director* director = eng::Director::getInstance();
    visibleSize = director->getVisibleSize();
    visibleOrigin = director->getVisibleOrigin();
    winSize = director->getWinSize();
    const std::vector<int> chosenForPass = takeBackPassCards();
    drawLayout(visibleSize, visibleOrigin, false);
    dropRunningEffects();
    if (humanPlayerBox) {
        // The last argument makes this a new layout of the existing boxes, so their texts and
        // pictures are kept. drawLayout has already brought the landscape flag up to date.
        createPlayerBoxes(visibleSize, this, true, scoreLabels[0], scoreLabels[1], scoreLabels[2], scoreLabels[3],
                          playerBoxes[0], playerBoxes[1], playerBoxes[2], humanPlayerBox, landscape, false, true);
        arrangePositionsAfterPlay(true, nullptr, nullptr);
        placeNoPassLabel();
        // The fan is laid anew, a card raised by a first tap with it: the next tap starts afresh.
        phase_.forgetRaised();
    }
    relayoutOpenPanels();
    reopenPassPanel(chosenForPass);
}

// A busy phase may have cards on the move, and before the first deal there are no boxes to lay
// out, so in both cases the work waits for the timer. Otherwise the table turns at once.
void GameSceneVexo::screenSizeChanged() {
    if (phase_.busy() || !humanPlayerBox)
        applicationHasNewRotationSchedule(0.f);
    else
        applicationHasNewRotation(0.f);
}

// Stores the match when the app leaves the foreground. The settings are tested because the log
// wants a level, and -1 stands for none.
void GameSceneVexo::enteredBackground() {
    ThirdPartyManager::getInstance()->logEvent("GAME_EVENT", "GAME_SAVE_GAME_FROM_ENTERBACKGROUND",
                                               "GAME_SAVE_GAME_FROM_ENTERBACKGROUND", settings ? settings->level : -1, -1);
    saveGame();
}

// ---- Player boxes ----

void GameSceneVexo::createPlayerBoxes(eng::Size size, eng::Node* parent, bool placeBoxes, eng::Label* s0,
                                      eng::Label* s1, eng::Label* s2, eng::Label* s3, eng::Node* box0, eng::Node* box1,
                                      eng::Node* box2, eng::Node* box3, bool landscapeBoxes, bool compact,
                                      bool relayout) {
    // The short side stays the same and the long one changes place: 180 wide in landscape, 170
    // high in portrait. These members always hold the full size, and a compact box takes 40 off
    // its content height only, so 170 becomes 130.
    playerBoxWidth = landscapeBoxes ? 180.f : playerBoxShortSide;
    playerBoxHeight = landscapeBoxes ? playerBoxShortSide : 170.f;
    const eng::Size boxSize(playerBoxWidth, compact ? playerBoxHeight - 40.f : playerBoxHeight);
    ScoreLayer::layPlayerBoxes(boxSize, parent, {s0, s1, s2, s3}, {box0, box1, box2, box3}, relayout,
                               [&](eng::Node* box, eng::Label* scoreLabel, int seat) {
                                   addPlayerBox(box, size, scoreLabel, seat, landscapeBoxes, compact, relayout);
                               });
    // This moves the table's own boxes, not the ones passed in, so a caller laying out other boxes
    // has to leave placeBoxes false.
    if (placeBoxes) setPlayerBoxesLocations();
}

// Fills one box, or on relayout moves what it already holds; positions are relative to the box's
// lower left corner. A compact box stops after the score and has no background, ring, chips, name
// or shading. Each child is tested for null, because a new layout finds only what was made before.
void GameSceneVexo::addPlayerBox(eng::Node* box, eng::Size, eng::Label* scoreLabel, int seat, bool landscapeBox,
                                 bool compact, bool relayout) {
    const float Wb = box->getContentSize().width;
    // Gives back the 40 that createPlayerBoxes took from a compact box, so the positions below are
    // reckoned from the full height in both forms.
    const float Hb = compact ? box->getContentSize().height + 40.f : box->getContentSize().height;
    const float S = playerBoxShortSide;
    const float b = compact ? 0.f : PlayerInfoLayer::getProfileImageBottomOffset(90.f);
    const float o = (!landscapeBox && !compact) ? scorePanelHeight - 6.f : 0.f;
    const bool human = seat == 3;
    const bool full = !compact;
    // Finds a child when laying out again, makes it otherwise.
    auto child = [&](const std::string& name, int z, const std::function<eng::Node*()>& make) -> eng::Node* {
        if (relayout) return box->getChildByName(name);
        eng::Node* node = make();
        if (node) box->addChild(node, z, name);
        return node;
    };
    auto frame = [](const std::string& name) { return eng::Sprite::createWithSpriteFrameName(name); };
    auto file = [](const std::string& name) { return eng::Sprite::create(name); };

    if (full) {
        if (eng::Node* back = child("pbx_imgBackground", 0, [&] { return frame("profile_bg.png"); })) {
            back->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            if (landscapeBox) {
                // The picture is drawn upright, so for landscape it is turned by 90 degrees. Its
                // width then runs along the box's height, which is why the two sizes are swapped
                // in the fit. The ring and the background shading below do the same.
                back->setRotation(90);
                back->setPosition(Wb / 2, Hb / 2);
                SizeFit::fit(back, Hb + b, Wb);
            } else {
                back->setRotation(0);
                back->setPosition(b + Wb / 2, Hb / 2);
                SizeFit::fit(back, 2 * b + Wb, Hb);
            }
        }
    }
    // The score table's compact boxes show the strength too.
    const int strength = hearts && hearts->game ? hearts->game->players[static_cast<std::size_t>(seat)]->strength : 0;
    const float d = landscapeBox ? 10.f : 12.f;
    // One dot for each point of strength, five at most, running down the right edge at one and a
    // half dot sizes apart. In landscape, with dots of 10 in a box 180 wide, they sit at x 175 and
    // at 10, 25, 40 and so on below the top.
    for (int k = 1; k <= 5 && k <= strength; ++k) {
        const eng::Vec2 at(Wb - d / 2, Hb - d - 1.5f * d * static_cast<float>(k - 1));
        if (eng::Node* dot = child("player_level" + std::to_string(k), 12, [&] {
                eng::Sprite* s = file("player_level.png");
                s->setOpacity(220);
                return s;
            })) {
            dot->setPosition(at);
            SizeFit::fit(dot, d, d);
        }
        // Each dark twin lies right over its dot and starts fully transparent. Its opacity is
        // separate from the visibility that setPlayerShadow switches, and a new layout puts the
        // opacity back to 0.
        if (eng::Node* dark = child("player_level_dark" + std::to_string(k), 13, [&] {
                eng::Sprite* s = file("player_level_dark.png");
                s->setOpacity(0);
                return s;
            })) {
            dark->setPosition(at);
            SizeFit::fit(dark, d, d);
            if (relayout) dark->setOpacity(0);
        }
    }
    if (full) {
        // The ring starts hidden, and setPlayerShadow shows it for a seat that is not shaded. A
        // new layout leaves its visibility alone, so the marked seat stays marked when the screen
        // turns.
        if (eng::Node* circle = child("pbx_circle", 11, [&] {
                eng::Sprite* s = frame("profile_bg_light.png");
                s->setVisible(false);
                return s;
            })) {
            circle->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            if (landscapeBox) {
                circle->setRotation(90);
                circle->setPosition(Wb / 2, Hb / 2 - 2);
                SizeFit::fit(circle, Hb + b + 18, Wb + 21);
            } else {
                circle->setRotation(0);
                circle->setPosition(b + Wb / 2, Hb / 2);
                SizeFit::fit(circle, 2 * b + Wb + 15, Hb + 18);
            }
        }
    }
    const eng::Vec2 frameAt = landscapeBox ? eng::Vec2(b + S / 2, o - 1) : eng::Vec2(b + Wb / 2, o + 20);
    const float frameSide = landscapeBox ? S : Wb;
    // The z orders are swapped between human and bots: the human's chosen frame lies over the
    // picture, while a bot's picture lies over its frame.
    eng::Node* avatarFrame = child("pbx_imgProfileBackground", human ? 2 : 1, [&] {
        return frame(human ? "frame_" + std::to_string(settings->frameIndex) + ".png" : "profile-icon_.png");
    });
    eng::Size shown(frameSide, frameSide);
    if (avatarFrame) {
        avatarFrame->setAnchorPoint(eng::Vec2(0.5f, 0.f));
        avatarFrame->setPosition(frameAt);
        SizeFit::fit(avatarFrame, frameSide, frameSide);
        // The avatar is sized and raised by what the frame really measures after fitting, not by
        // the square asked for. If there is no frame, the square serves.
        shown = eng::Size(avatarFrame->getContentSize().width * avatarFrame->getScaleX(),
                          avatarFrame->getContentSize().height * avatarFrame->getScaleY());
    }
    const std::size_t pictureSlot = static_cast<std::size_t>(seat);
    // The human's picture comes from the settings, a bot's from the shuffled list by seat. Should
    // the list be too short for the seat, the first avatar is used instead of reading past its
    // end.
    const std::string avatarFile =
        human ? settings->profileImageFile
              : Settings::avatarFiles()[static_cast<std::size_t>(
                    pictureSlot < botPictureIndexes.size() ? botPictureIndexes[pictureSlot] : 0)];
    if (eng::Node* avatar = child("pbx_sprite", human ? 1 : 2, [&] {
            return PlayerInfoLayer::createProfileImage(shown, avatarFile, "pbx_sprite", false);
        })) {
        const float A = avatar->getContentSize().height * avatar->getScaleY();
        avatar->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        // The avatar is anchored at its centre, so half its shown height is added to make its
        // lower edge stand at the offset above the frame's foot.
        avatar->setPosition(frameAt.x, frameAt.y + A / 2 + PlayerInfoLayer::getProfileImageBottomOffset(shown.height));
    }
    // In landscape the upper seat has its score and chips the other way round: the plate is raised
    // by 27 and the chips go below it at 12.5, while the other seats show the chips above at 52.5.
    const bool top = landscapeBox && seat == 1 && full;
    if (eng::Node* plate = child("pbx_imgScore", 3, [&] { return frame("profile_score.png"); })) {
        plate->setAnchorPoint(eng::Vec2(0.5f, 0.f));
        plate->setPosition(landscapeBox ? eng::Vec2(b + Wb - S / 2, top ? o + 27 : o) : eng::Vec2(b + Wb / 2, o));
        SizeFit::fit(plate, scorePanelWidth, scorePanelHeight);
    }
    if (scoreLabel) {
        // The label is made by the caller and handed to the box once. On a new layout it already
        // hangs there and is only moved.
        if (!relayout) {
            scoreLabel->setColor(eng::Color3B::WHITE);
            scoreLabel->setAlignment(eng::TextHAlignment::CENTER);
            box->addChild(scoreLabel, 4);
        }
        scoreLabel->setAnchorPoint(eng::Vec2(0.5f, 0.f));
        scoreLabel->setPosition(landscapeBox ? eng::Vec2(Wb - S / 2, top ? o + 37 : o + 10) : eng::Vec2(Wb / 2, o + 10));
    }
    if (!full) return;
    eng::Label* chips = nullptr;
    if (relayout) {
        // The label is found again instead of being made anew, because chipsShownFor draws a
        // random amount for the bots; asking it again would change their chips with each turn of
        // the screen.
        chips = box->getChildByName<eng::Label>("pbx_lblCoin");
    } else {
        chips = eng::Label::createWithTTF(moneyFormat::BytesToSize(chipsShownFor(seat)), Fonts::kBlack, 17);
        chips->setColor(eng::Color3B(247, 201, 104));
        chips->setAlignment(eng::TextHAlignment::CENTER);
        box->addChild(chips, 4, "pbx_lblCoin");
    }
    const float w = chips ? chips->getBoundingBox().size.width : 0.f;
    // Coin and amount are centred together, taking 17.5 for the coin and its gap. In portrait, a
    // text 50 wide in a box 100 wide puts the coin at 16.25 and the text 20 further on, at 36.25.
    // In landscape the part right of the avatar is used.
    const float x0 = landscapeBox ? S + (Wb - S - w - 17.5f) / 2 : (Wb - w - 17.5f) / 2;
    const float coinY = landscapeBox ? (seat == 1 ? 12.5f : 52.5f) : 14.5f;
    if (eng::Node* coin = child("pbx_imgCoin", 3, [&] { return frame("gold.png"); })) {
        coin->setAnchorPoint(eng::Vec2(0.f, 0.5f));
        coin->setPosition(x0, coinY);
        SizeFit::fit(coin, 15, 15);
    }
    if (chips) {
        chips->setAnchorPoint(eng::Vec2(0.f, 0.5f));
        chips->setPosition(x0 + 20, coinY);
    }
    eng::Label* name = relayout ? box->getChildByName<eng::Label>("pbx_lblName") : nullptr;
    if (!relayout) {
        const std::string text = hearts && hearts->game ? hearts->game->players[pictureSlot]->getName() : "";
        name = eng::Label::createWithTTF(text, Fonts::kBlack, 17);
        name->setAlignment(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER);
        box->addChild(name, 5, "pbx_lblName");
    }
    if (name) {
        name->setAnchorPoint(eng::Vec2(0.5f, 1.f));
        name->setPosition(landscapeBox ? eng::Vec2(S + (Wb - S) / 2, Hb - 3) : eng::Vec2(Wb / 2, Hb - 5));
        // A long name is drawn smaller rather than over the strength dots at the right edge
        // (and, centred, the same distance clear of the other side).
        const float room = (landscapeBox ? Wb - S : Wb) - 2.f * (d + 3.f);
        const float width = name->getContentSize().width;
        // The scale is set outright and measured against the unscaled width, so repeated layouts
        // do not shrink the name further. With dots of 10 and 100 of free width, 100 - 26 = 74 is
        // left, and a name 148 wide is drawn at half size.
        name->setScale(width > room && width > 0.f ? room / width : 1.f);
    }
    // The two shades lie at z 10, above the name, score and chips but below the ring and the
    // strength dots. Like the dark dots, they are made transparent and return to that on a new
    // layout.
    if (eng::Node* shade = child("pbx_imgProfileBackground_top", 10, [&] {
            eng::Sprite* s = frame("avatar_ustu_karartma.png");
            s->setOpacity(0);
            return s;
        })) {
        shade->setAnchorPoint(eng::Vec2(0.5f, 0.f));
        shade->setPosition(frameAt);
        SizeFit::fit(shade, frameSide, frameSide);
        if (relayout) shade->setOpacity(0);
    }
    if (eng::Node* shade = child("pbx_imgBackground_top", 10, [&] {
            eng::Sprite* s = frame("profile_bg.png");
            s->setOpacity(0);
            return s;
        })) {
        shade->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        if (landscapeBox) {
            shade->setRotation(90);
            shade->setPosition(Wb / 2, Hb / 2);
            SizeFit::fit(shade, Hb + b, Wb);
        } else {
            shade->setRotation(0);
            shade->setPosition(b + Wb / 2, Hb / 2);
            SizeFit::fit(shade, 2 * b + Wb, Hb);
        }
        if (relayout) shade->setOpacity(0);
    }
}

// The human sees the real amount. A bot gets a random one between 85 and 125 percent of it, moved
// to a multiple of the room's bid step, or one between 5 and 100 when the human has none. The
// answer differs from call to call, so it is asked once per box.
double GameSceneVexo::chipsShownFor(int seat) const {
    const double c = settings->coin;
    if (seat == 3) return c;
    double v = c > 0 ? Operations::getRandomNumber(static_cast<float>(0.85 * c), static_cast<float>(1.25 * c))
                     : Operations::getRandomNumber(5.f, 100.f);
    const double step = rooms[static_cast<std::size_t>(room)].bidStep;
    const double remainder = std::fmod(v, step);
    // Rounds up or down with equal chance. With a step of 50, a draw of 1030 leaves 30 over and
    // becomes 1050 or 1000; a draw of 20 becomes 50 or 0. An exact multiple is kept.
    if (remainder != 0.0) v = Operations::getRandomNumber(1, 2) == 1 ? v + step - remainder : v - remainder;
    if (v < 0) v = Operations::getRandomNumber(5.f, 100.f);
    return v;
}

// Works out the lower left corner of each box, so playerBoxWidth and playerBoxHeight have to be
// set for the current orientation first. In portrait with a height of 1000 and boxes 170 high, the
// side seats start at 700 - 85 = 615 and the human's at 375. The corners are also kept by seat in
// playerBoxPositions.
void GameSceneVexo::setPlayerBoxesLocations() {
    const eng::Vec2 o = visibleOrigin;
    const float W = visibleSize.width, H = visibleSize.height, Wb = playerBoxWidth, Hb = playerBoxHeight;
    std::array<eng::Vec2, 4> at;
    if (landscape) {
        at = {eng::Vec2(o.x + 10, o.y + H / 2 - Hb / 2 + 55), eng::Vec2(o.x + W / 2 - Wb / 2, o.y + H - Hb - 4),
              eng::Vec2(o.x + W - 10 - Wb, o.y + H / 2 - Hb / 2 + 55), eng::Vec2(o.x + W / 2 - Wb / 2, o.y + 115)};
    } else {
        at = {eng::Vec2(o.x + 2, o.y + 0.7f * H - Hb / 2), eng::Vec2(o.x + W / 2 - Wb / 2, o.y + H - 4 - Hb),
              eng::Vec2(o.x + W - Wb - 7, o.y + 0.7f * H - Hb / 2), eng::Vec2(o.x + W / 2 - Wb / 2, o.y + 0.375f * H)};
    }
    playerBoxPositions.assign(at.begin(), at.end());
    for (int seat = 0; seat < 3; ++seat)
        if (playerBoxes[static_cast<std::size_t>(seat)])
            playerBoxes[static_cast<std::size_t>(seat)]->setPosition(at[static_cast<std::size_t>(seat)]);
    if (humanPlayerBox) humanPlayerBox->setPosition(at[3]);
}

void GameSceneVexo::setValueOfScoreForPlayer(int seat) {
    Game* match = game();
    if (!match || seat < 0 || seat > 3) return;
    eng::Label* label = scoreLabels[static_cast<std::size_t>(seat)];
    if (!label) return;
    const int deal = match->handPoints[static_cast<std::size_t>(seat)];
    int total = deal;
    // The total is the running deal plus the finished ones. With 5 points now and 8 and 13 before,
    // the label reads "5 / 26".
    for (const std::vector<int>& finished : match->handHistory) total += finished[static_cast<std::size_t>(seat)];
    const std::string dealText = std::to_string(deal);
    label->setString(dealText + " / " + std::to_string(total));
    for (int i = 0; i < label->getStringLength(); ++i) {
        eng::Node* letter = label->getLetter(i);
        if (!letter) continue;
        // The two blanks sit right after the deal's digits and two places further on: in "12 / 26"
        // at 2 and 4. They are passed over, the digits before them grow by 1.35, and the slash and
        // total keep the natural scale. This is done again after each change of the text.
        const bool space = i == static_cast<int>(dealText.size()) || i == static_cast<int>(dealText.size()) + 2;
        if (space) continue;
        letter->setScale(i < static_cast<int>(dealText.size()) ? 1.35f * scoreLetterScale : scoreLetterScale);
    }
}

// Switches visibility only; how dark the shades look is up to their opacity. Seats outside 0 to 3
// and boxes not yet made are ignored.
void GameSceneVexo::setPlayerShadow(int seat, bool shadowed) {
    if (seat < 0 || seat > 3) return;
    eng::Node* box = seat == 3 ? humanPlayerBox : playerBoxes[static_cast<std::size_t>(seat)];
    if (!box) return;
    for (const char* name : {"pbx_imgProfileBackground_top", "pbx_imgBackground_top"})
        if (eng::Node* shade = box->getChildByName(name)) shade->setVisible(shadowed);
    for (int k = 1; k <= 5; ++k)
        if (eng::Node* dark = box->getChildByName("player_level_dark" + std::to_string(k))) dark->setVisible(shadowed);
    // The ring is the opposite of the shade and marks the seat that stands out. While the passing
    // panel is open it is left as it is.
    if (!passPanel)
        if (eng::Node* ring = box->getChildByName("pbx_circle")) ring->setVisible(!shadowed);
}

// Disables the menus made by buttonMenu, known by their tag, so that taps on an open layer do not
// also reach the table's buttons. The cast passes over any child that has the tag but is not a
// menu.
void GameSceneVexo::LayerIsOpening() {
    for (eng::Node* child : getChildren())
        if (child->getTag() == kLayoutTag)
            if (auto* menu = dynamic_cast<eng::Menu*>(child)) menu->setEnabled(false);
}

// The counterpart of LayerIsOpening. A closing layer has to have cleared layerOpen before this
// call, or the buttons stay off.
void GameSceneVexo::LayerIsClosing() {
    // A layer still open over the table keeps the table's buttons off.
    if (layerOpen) return;
    for (eng::Node* child : getChildren())
        if (child->getTag() == kLayoutTag)
            if (auto* menu = dynamic_cast<eng::Menu*>(child)) menu->setEnabled(true);
}
