#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AdListenerScene.h"
#include "app/Screen.h"
#include "cards/BotDelegate.h"
#include "cards/Hearts.h"
#include "cards/TurnDriver.h"
#include "engine/base/Types.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeFactory.h"
#include "engine/ui/Slider.h"
#include "table/TableOverlays.h"
#include "table/TablePhase.h"
#include "widgets/ShowMessageListener.h"

namespace eng {
class Event;
class EventListenerTouchOneByOne;
class Label;
class LayerColor;
class Menu;
class MenuItemSprite;
class Ref;
class Scene;
class Sprite;
class Touch;
}  // namespace eng
class Mission;
class ScoreLayer;

// What a rewarded video asked for at the table grants once it has been watched.
enum class RewardedAdPurpose : int {
    None = -1,
    ShowPlayedCards = 0,
    SkipPassing = 1,
    DealAgain = 2,
    MissionDealAgainCurrent = 3,
    MissionReplayHandCurrent = 4,
    MissionDealAgainPrevious = 5,
    MissionReplayHandPrevious = 6,
};

// The game table: one match of the human against the three computer seats, driven deal by deal.
// The match model asks and reports through BotDelegate; every card's flight, every trick's
// collection and every effect runs as actions, and their ends continue the match through the
// turn driver. Layout for both orientations, player boxes, the hand, card play, special-card
// effects, trick collection, the score table between deals and the hand-over to the result
// screens live here.
class GameSceneVexo : public BotDelegate,
                      public eng::Node,
                      public AdListenerScene,
                      public ShowMessageListener,
                      public Screen {
public:
    // The tag of the table's own menus and of the moves that lay its nodes out: a newer layout's
    // move of a node replaces the older one instead of being undone by it, and a layer opened over
    // the table switches the tagged menus off.
    static constexpr int kLayoutTag = 1234;
    // The game-speed pair of a speed setting (3 slowest .. 7): base delay of the trick collection
    // and the layout's waits, how long an effect stays, and how long the jack's picture fades.
    struct Speed {
        float base;
        float delay;
        float fade;
    };
    static Speed speedFor(int gameSpeed);
    // The analytics category of the network-statistics events, or empty when none is sent.
    static std::string networkCategory(bool anySeatUsesNetwork, bool statsFlag, bool passCards, int passDirection,
                                       int allowedPlays, bool useNewNetwork, bool useDefensiveNetwork);
    // The 33 computer names, indexed like the avatars.
    static const std::array<const char*, 33>& computerNames();
    // The avatar indexes 0..32 without the player's own, shuffled by a generator seeded with `seed`.
    static std::vector<int> shuffledBotPictures(int profileIndex, std::uint32_t seed);
    // A mission's rule parameters applied to the options in memory.
    static void applyMissionRules(const Mission& mission);
    // Throw time of a card by game speed.
    static float throwTime(int gameSpeed);

    static eng::Scene* createScene();
    // A table that restores the match from the saved game instead of starting a new one.
    static eng::Scene* createForSavedGame();
    static GameSceneVexo* create();
    ~GameSceneVexo() override;

    // Where the table stands in the match (TablePhase.h).
    const TablePhase& phase() const { return phase_; }

    // BotDelegate
    void botPlayedCard(int seat, Player* player, Card* card, int trickIndex, bool restoring) override;
    void printDeck(bool deal, bool redraw) override;
    void roundEnded() override;
    void MakeCardsMoveAvailable(bool idle) override;
    void PlaceCardsWhenNewOrientation(float delay) override;
    void getReadyForPlayer(bool humanTurn) override;
    void setPlayerShadow(int seat, bool shadowed) override;

    void showScore(bool continueFlag, int winnerSeat);

    // ---- Review of the tricks played in the deal (GameSceneVexoReview.cpp) ----
    // The three review buttons: a free review while one is left, else a video, the very first
    // one after a question in the message box.
    void showAdForPlayedCards(eng::Ref* sender);
    // Opens the review of the deal in play; the argument is not read (a scheduled call's).
    void showPlayedCards(float);
    // After a use: the free button while one is left, else the video buttons shortly after.
    void watchSeeVisibility();
    void showVideoButtonsWithDelay(float);
    // The answers to the question before the first review video ever.
    void ShowMessageOnOkClicked() override;
    void ShowMessageOnCancelClicked() override;
    // The open review, on the table's scene (null when none is open).
    eng::Node* playedCardsView() const;
    // A message box just shown on the table's scene, the table's own question or a notice that
    // another put over the table, joins what lies over the table.
    void messageBoxOpened();

    // Screen
    void screenSizeChanged() override;
    bool keepsSavedGame() const override { return true; }
    void enteredBackground() override;

    // Set-up and the start of the match or of a deal.
    void setGameSpeed();
    void startTheGameOnScreenInit(eng::Node* sender);
    void startTheGame(bool firstDeal, eng::Size size);
    void clearObjects();

    // Layout.
    void drawLayout(eng::Size size, eng::Vec2 origin, bool firstLayout);
    void applicationHasNewRotationSchedule(float);
    void applicationHasNewRotation(float);

    // Player boxes.
    void createPlayerBoxes(eng::Size size, eng::Node* parent, bool place, eng::Label* s0, eng::Label* s1,
                           eng::Label* s2, eng::Label* s3, eng::Node* box0, eng::Node* box1, eng::Node* box2,
                           eng::Node* box3, bool landscapeBoxes, bool compact, bool relayout);
    void addPlayerBox(eng::Node* box, eng::Size size, eng::Label* scoreLabel, int seat, bool landscapeBox, bool compact,
                      bool relayout);
    void setPlayerBoxesLocations();
    void setValueOfScoreForPlayer(int seat);
    // The chips a box shows for a seat (the player's own, or a believable amount for a computer).
    double chipsShownFor(int seat) const;

    // Card pictures and the hand.
    eng::Node* createCardInterface(Card* card);
    struct Slot {
        float x;
        float y;
        float rotation;
    };
    std::unique_ptr<Slot> arrangePositionsAfterPlay(bool immediate, Card* placeOf, Card* keepStill);
    float findWith(int count, eng::Node* node, eng::Size size, int, int, bool rawWidth);
    void addEvents(eng::Node* card);

    // Card play.
    bool onCardTouchBegan(eng::Touch* touch, eng::Event* event);
    void onCardTouchMoved(eng::Touch* touch, eng::Event* event);
    void onCardTouchEnded(eng::Touch* touch, eng::Event* event);
    void onCardTouchCancelled(eng::Touch* touch, eng::Event* event);
    void playTheCard(Card* card, eng::Node* cardNode, int seat, bool restoring, bool silent);
    eng::Vec2 findCardThrowPosition(eng::Node* cardNode, int seat);
    void spriteMoveFinishedForHuman(eng::Node* node);
    void spriteMoveFinishedForBot(eng::Node* node);
    void spriteMoveFinished(eng::Node* node);
    void removeAnimation(float dt);
    // The text of a deal without passing, beside the human's box.
    void placeNoPassLabel();
    void playSoundMoveCard(float);
    void cardLightingFinished(eng::Node* light);
    void undoLocalZorder(eng::Node* card);

    // Special-card effects.
    bool playQueenOfTheSpadesAnimation(bool alone, bool withHearts);
    void removeAnimationAction(eng::Node* node);

    // Trick collection and the end of a deal.
    void playRoundEndedSound(float);
    void spriteHided(eng::Node* node);
    void gameEnded(float);
    void gotoLoseScene();
    std::unique_ptr<ScoreLayer> buildScoreData() const;
    // What the finished match's settlement credited for a new level, for the result screen.
    int levelUpGift = 0;

    // Score table between deals and the score button.
    void gameChoice(bool startNextDeal);
    void scoreStatistic(eng::Ref* sender);

    // The table's own button menus off while a layer or the passing panel lies over it, and on
    // again, once no layer that stops the table (layerOpen) is left over it.
    void LayerIsOpening();
    void LayerIsClosing();

    // ---- Card passing (GameSceneVexoPassing.cpp) ----
    // The slot row's geometry for the current layout, in design units.
    struct PassCardsLocations {
        float gap;
        float span;
        float slotWidth;
        float slotHeight;
        float slotsY;
        float slotsX;
    };
    PassCardsLocations findPassCardsLocations() const;
    // Opens the passing panel over the freshly dealt hand.
    void passCards();
    void PassCardsShown(eng::Node* panel);
    // Puts the card into the lowest free slot or takes it back out of its slot.
    void selectTheCardForPass(eng::Node* cardSprite, int handIndex, bool immediate);
    void PutCardToPassLocation(eng::Node* card);
    // The pass button: with three cards chosen, the exchange and the cards flying away.
    void exchangeCards(eng::Ref* sender);
    void exchangeCardsGiveCards(eng::Node* lastCard);
    void noPassVideoPressed();
    void dealAgainVideoPressed();
    // The slot holding handIndex and the lowest empty slot (-1 each when none); false when both are -1.
    bool passingCardsControls(int& slotOfCard, int& firstFreeSlot, int handIndex) const;
    float getPassingCardPlaceXcoordinate(int slot, eng::Size size, eng::Node* unused) const;
    float getPassingCardPlaceYcoordinate(eng::Size size, eng::Vec2 origin, eng::Node* unused) const;
    // A turn of the screen with the panel open: the chosen cards go back to the hand and the panel
    // closes (their hand indexes by slot, empty without a panel); after the new layout the panel
    // opens again with the same cards put back at once.
    std::vector<int> takeBackPassCards();
    void reopenPassPanel(const std::vector<int>& chosen);

    // ---- Saved game (GameSceneVexoSave.cpp) ----
    static constexpr const char* kSavedGame = "savedGameHearts.json";
    // Writes the match in progress to the saved game at once, also under an ad.
    void saveGame();
    // The write itself, without the save's events; false when the file could not be replaced.
    bool writeSavedGame();
    // Restores the saved match onto this table (the file is cleared as soon as it has been read).
    void loadSavedGame(eng::Size size);
    // The saved game becomes "{}": nothing to resume.
    static void removeSavedGame();

    // ---- Missions (GameSceneVexoMission.cpp) ----
    // The mission's description with PLAY only; the mission goes on as it was.
    void openMissionInfo(eng::Ref*);
    // The mission's choices for the deal in progress (currentHand) or for the deal just finished;
    // after a lost mission (missionFailed) their Cancel leads to the lose screen, and until a
    // choice is made the match is saved as lost with its choices pending.
    void openMissionButtons(bool currentHand, bool missionFailed);
    void missionChoice(int index, bool currentHand, bool missionFailed);
    // Rewinds the table and the match to the start of the deal in progress, of the deal just
    // finished (not currentHand) or of the whole mission; the re-deal follows by one of the two
    // calls below.
    void restartOperations(bool currentHand, bool wholeMission);
    void dealCardsAgainForMission(float);
    void replayCardsAgainForMission(float);
    // The rewind of a watched mission video, at its dismiss.
    void rewindForMissionVideo(RewardedAdPurpose purpose);
    // A mission video that ended without its reward puts the choices back as they were.
    void reopenMissionChoicesAfterVideo();
    struct MissionChoiceFlags {
        bool currentHand;
        bool missionFailed;
    };
    // The flags of the choices whose video is on screen.
    std::optional<MissionChoiceFlags> missionVideoFlags;
    // The lost mission's choices are open (or behind their video): a restore opens them again
    // rather than settling the finished match a second time.
    bool missionLostPending = false;

    // The settings panel, the way out of the match and the back key (GameSceneVexoPanels.cpp).
    void openSettings(eng::Ref* item);
    void backToGameFromSetting(eng::Ref* item);
    void gameSpeedSliderEvent(eng::Ref* slider, eng::ui::Slider::EventType type, int minimum, int maximum);
    void animationIntervalSliderEvent(eng::Ref* slider, eng::ui::Slider::EventType type, int minimum, int maximum);
    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);
    void ShowConfirmMessage(eng::Ref* item);
    void exitGameCancelled(eng::Ref* item);
    void exitGame(eng::Ref* item);
    void onKeyReleased(int keyCode, eng::Event* event);
    // Places the open settings panel and exit confirmation for the current visible size; `glideMoves`
    // moves them over 0.2 s (a re-layout) instead of at once (their opening).
    void placeSettingsPanel(bool glideMoves);
    // The settings panel's arrow under its rows, while rows lie below its frame.
    void showSettingsScrollHint();
    void placeConfirmation(bool glideMoves);
    // After a screen-size change (GameSceneVexoLayout.cpp): effects are dropped and the match sent
    // on; then the open trick's re-throw is scheduled and the open panels are placed again.
    void dropRunningEffects();
    void relayoutOpenPanels();

    // Ads at the table (GameSceneVexoAds.cpp). Each listener operation only queues its work for the
    // engine thread; the work runs while this table is still the current listener of its kind.
    void rewardedOnDismiss(std::string) override;
    void rewardedOnShow(std::string) override;
    void rewardedOnReady(std::string) override;
    void rewardedOnFail(int) override;
    void rewardedOnReward(int) override;
    void rewardedOnAdRevenuePaid(double revenue, std::string, std::string) override;
    void interstitialOnDismiss(std::string) override;
    void interstitialOnShow(std::string) override;
    void interstitialOnFail(int) override;
    void interstitialOnComplete(std::string) override;
    void interstitialOnClick(std::string) override;
    void interstitialOnAdRevenuePaid(double revenue, std::string, std::string) override;
    // Between deals: shows an interstitial when the network has one and its draw allows.
    void showInterstitialAd();
    // The grants of a deal without passing and of a new deal; dt -1000 closes the passing panel
    // without starting play.
    void startGameWithoutPass(float dt);
    void dealCardsAgain(float dt);

private:
    TableOverlays overlays_;

public:
    // What lies over the table, under the names it has always had; only the stack changes them.
    const TableOverlays& overlays() const { return overlays_; }
    OverlayOpen settingsOpen{overlays_, {Overlay::Settings}};
    OverlayOpen exitConfirmOpen{overlays_, {Overlay::ExitQuestion}};
    // A layer that stops the table: its menus are off and the cards take no touch.
    OverlayOpen layerOpen{overlays_, {Overlay::Settings, Overlay::ExitQuestion, Overlay::ScoreTable}};
    OverlayNode scoreTableLayer{overlays_, Overlay::ScoreTable};
    OverlayNode settingsLayer{overlays_, Overlay::Settings};
    OverlayNode confirmLayer{overlays_, Overlay::ExitQuestion};
    const bool& scoreTableByButton = overlays_.scoreTableByButton();
    const std::vector<eng::Ref*>& pausedForPanel = overlays_.paused(TableOverlays::Pause::Panel);

    Hearts* hearts = nullptr;
    float cardScale = -1.f;
    eng::Label* watchSeeLeftLabel = nullptr;
    eng::Node* humanPlayerBox = nullptr;
    int watchSeeLeft = 1;
    float playerBoxWidth = 90.f;
    float playerBoxHeight = 170.f;
    float playerBoxShortSide = 90.f;
    float scorePanelWidth = 88.f;
    float scorePanelHeight = 40.f;
    float scoreLetterScale = 1.f;
    float cardWidth = 176.f;
    float cardHeight = 264.f;
    eng::Vec2 visibleOrigin;
    eng::Size visibleSize;
    eng::Size winSize;
    eng::MenuItemSprite* exitItem = nullptr;
    eng::MenuItemSprite* settingsItem = nullptr;
    eng::MenuItemSprite* scoreItem = nullptr;
    eng::MenuItemSprite* reviewItem = nullptr;
    eng::MenuItemSprite* reviewWatchItem = nullptr;
    eng::MenuItemSprite* reviewWatchBackItem = nullptr;
    eng::MenuItemSprite* missionButtonsItem = nullptr;
    eng::MenuItemSprite* missionInfoItem = nullptr;
    eng::Menu* exitMenu = nullptr;
    eng::Menu* settingsMenu = nullptr;
    eng::Menu* scoreMenu = nullptr;
    eng::Menu* reviewMenu = nullptr;
    eng::Menu* missionButtonsMenu = nullptr;
    eng::Menu* missionInfoMenu = nullptr;
    eng::EventListenerTouchOneByOne* cardTouchListener = nullptr;
    std::vector<eng::Node*> handCards;
    std::vector<eng::EventListenerTouchOneByOne*> handListeners;
    eng::EventListenerTouchOneByOne* settingsTouchListener = nullptr;
    std::vector<eng::Node*> tableCards;
    std::vector<eng::Node*> collectedCards;
    eng::Vec2 handAnchor;
    float speedBase = 0.7f;
    std::array<eng::Label*, 4> scoreLabels{};
    eng::Label* throwDescLabel = nullptr;
    eng::Label* animationsDescLabel = nullptr;
    bool scoreTableContinue = false;
    eng::Label* roundLabel = nullptr;
    eng::Node* passPanel = nullptr;
    eng::Node* passButton = nullptr;
    eng::Label* passButtonLabel = nullptr;
    eng::Node* noPassVideoButton = nullptr;
    eng::Label* noPassVideoLabel = nullptr;
    eng::Node* noPassVideoIcon = nullptr;
    eng::Label* noPassVideoInfoLabel = nullptr;
    eng::Node* dealAgainVideoButton = nullptr;
    eng::Label* dealAgainVideoLabel = nullptr;
    eng::Node* dealAgainVideoIcon = nullptr;
    std::vector<eng::Node*> passSlotFrames;
    std::vector<eng::Node*> passCardSprites;
    std::vector<int> passCardIndexes;
    std::vector<eng::Vec2> passCardHomePositions;
    std::vector<int> passCardZOrders;
    std::vector<float> passCardRotations;
    std::vector<eng::Sprite*> passSlotImages;
    eng::Node* passMovingSlotImage = nullptr;
    eng::Node* passMovingCard = nullptr;
    eng::Label* noPassLabel = nullptr;
    std::array<eng::Node*, 3> playerBoxes{};
    std::vector<int> botPictureIndexes;
    eng::Node* soundToggle = nullptr;
    eng::Node* throwToggle = nullptr;
    eng::Node* animationsToggle = nullptr;
    bool passCardsPutBelow = false;
    bool interstitialShownThisHand = false;
    std::string playLog;
    int room = 0;
    bool landscape = false;
    std::vector<eng::Vec2> playerBoxPositions;
    eng::LayerColor* backgroundLayer = nullptr;
    int backgroundDim = 0;
    int savedThrowMode = 0;
    float speedDelay = 1.366f;
    float speedFade = 0.166f;
    eng::Label* intervalCaptionLabel = nullptr;
    eng::Label* intervalValueLabel = nullptr;
    eng::Label* intervalLowLabel = nullptr;
    eng::Label* intervalHighLabel = nullptr;
    eng::Label* speedValueLabel = nullptr;
    eng::Node* intervalSlider = nullptr;
    eng::Node* speedSlider = nullptr;
    float intervalSliderValue = 0.f;
    bool rewardEarned = false;
    float speedSliderValue = 0.f;
    RewardedAdPurpose rewardedAdPurpose = RewardedAdPurpose::None;
    bool forceNextInterstitial = true;
    Mission* mission = nullptr;

private:
    friend class eng::NodeFactory;
    GameSceneVexo() = default;
    bool init();

    // The one way from phase to phase: the flags' exit and entry (TablePhase::enter), then the
    // table's own part of them. A running effect's pictures go with the phase that showed them,
    // the passing lists with the exchange, the deal's lists of cards when the deal is over or
    // rewound.
    void enter(TablePhase::Phase next, TablePhase::Deal deal = {});

    // The match model of the running match.
    Game* game() const { return hearts ? hearts->game : nullptr; }
    TurnDriver& driver();
    // Every way out of the table: the mission's rule overrides go back to the stored options.
    void leaveTable();
    // In the first moments of a table the match does not exist yet: its buttons then only report
    // the press, as `press` followed by "_OBBJECTSNULL", and do nothing.
    bool matchExistsFor(const std::string& press) const;
    // The passing-video nodes in their fixed order (those that exist).
    std::vector<eng::Node*> passVideoNodes() const;
    // The card of a hand node.
    static Card* cardOf(eng::Node* node);
    int handIndexOf(Card* card) const;
    void throwBackToHand(eng::Node* card);
    void whitenHand();
    // Queues ad work for the engine thread, to run only while this table still listens for that
    // kind of ad.
    void postAdWork(bool rewardedKind, std::function<void()> work);
    void rewardedDismissed();
    // Shows a video whose reward is the table's (the review, a mission's retry), not chips.
    void showTableVideo(RewardedAdPurpose purpose);
    void grantRewarded(RewardedAdPurpose purpose, float dt);
    // The drawing order of a full-screen layer over the table: above the open trick's cards, or,
    // for a layer that also covers passing, above the cards chosen for passing while there are any.
    int panelDrawingOrder(bool overPassing) const;
    // A turn of the screen with the score table open.
    void rebuildScoreTable();
    // Removes the passing panel and the deal-again button beside it.
    void closePassPanel();
    // The dark shades of the four player boxes: drawn while the passing panel shows its target,
    // transparent otherwise.
    void setBoxShadesOpacity(std::uint8_t opacity);
    // Empties the lists of the cards chosen for passing and of their slots (their nodes are not touched).
    void clearPassingLists();
    // Leaves the passing panel's slots open but empty, for a hand drawn anew under it: the cards
    // chosen from the old hand went with its pictures.
    void emptyPassSlots();
    // Removes every picture of the human's cards with its touch listener, and empties the passing
    // slots that pointed at one (the phase that follows forgets the touch on them).
    void removeHandPictures();
    void passVideoPressed(std::initializer_list<eng::Node*> nodes, const std::string& action, RewardedAdPurpose purpose);
    // A new match's or a restored match's score labels and player boxes, in the labels' font.
    void seatPlayerBoxes(eng::Size size, const char* font);
    // A saved match that cannot be played on: its text, as read, kept as the damaged copy (the
    // file is already "{}"), the player told why, and back to the main menu.
    void abandonRestore(const std::string& savedText, const std::string& problem);
    // The restore ends at the main menu, with the table's sheet unloaded.
    void restoreToTheMenu();
    // The director's visible area, as the layout now stands.
    void takeVisibleArea();
    // A new match's first deal; its first write is the caller's.
    void dealFirstHand();
    // "Round N" for the deal in play.
    void setRoundLabel();
    // Missions: the open panel of that kind goes, and the re-deal of a rewound deal.
    void closeMissionPanel(Overlay kind);
    void dealForMission(bool sameHands);

    TurnDriver driver_;
    TablePhase phase_;
};
