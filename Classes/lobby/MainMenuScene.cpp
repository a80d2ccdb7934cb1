/*
 * Builds the main menu, lays it out for both orientations and turns taps into screen changes, the
 * hourly gift and the rewarded chip video. CreateUI makes the nodes and drawLayout slides them to
 * their places; the same pass runs again after a rotation and after the gift popup opens or
 * closes. The gift runs on giftTimeLeft, which Timer counts down and which is saved under "time"
 * on the ways out. Gift and chip offer put their amount in the store under "increasecoin" before
 * the player answers. Changes of screen go through leaveFor, which sets leaving_ on success so
 * that later taps start nothing more.
 */
#include "lobby/MainMenuScene.h"

#include <climits>
#include <cmath>
#include <new>

#include "Common/Fonts.h"
#include "Common/Operations.h"
#include "Common/moneyFormat.h"
#include "Common/nodeutils.h"
#include "Common/timerOperations.h"
#include "app/ChipAmounts.h"
#include "lobby/ConsentPrompts.h"
#include "lobby/CountdownLabel.h"
#include "lobby/LobbyNodes.h"
#include "app/FileOperation.h"
#include "app/Localization.h"
#include "app/LocalNotification.h"
#include "app/Room.h"
#include "app/ScreenScene.h"
#include "app/Settings.h"
#include "app/SpriteSheets.h"
#include "app/SoundManager.h"
#include "app/ThirdPartyManager.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/effects/ParticleFireworks.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/scene/LayerGradient.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "widgets/IMListener.h"
#include "widgets/MissionInfo.h"
#include "widgets/PlayerInfoLayer.h"
#include "widgets/RewardCoin.h"
#include "widgets/ShowMessage.h"
#include "widgets/SizeFit.h"
#include "widgets/ScreenInput.h"

namespace {

const char* const kBlack = Fonts::kBlack;
const char* const kRegular = Fonts::kRegular;
const char* const kCategory = "MAINMENU_EVENT";
// Seconds for a layout slide. Scale and move share it, so a node reaches its size and its place at
// the same moment.
constexpr float kSlide = 0.2f;
// The bounce has its own tag, apart from the 1234 of the layout slides, so it can be stopped
// without cutting off a slide of the same button.
constexpr int kBounceTag = 1000;
// Seconds: one hour between gifts, and below it six hours between free spins.
constexpr float kGiftPeriod = 3600.f;
constexpr float kSpinPeriod = 21600.f;
// Largest drift on each axis for a touch to count as a tap: 20 across and 20 up still passes, 21
// on either axis does not.
constexpr float kTapSlop = 20.f;
// Marks the shared message box as the video question. The OK and Cancel handlers compare with it
// to know which question was answered.
const char* const kRewardedConfirm = "REWARDED_CONFIRM";

eng::KeyValueStore* store() { return eng::KeyValueStore::getInstance(); }

void menuEvent(const std::string& action, const std::string& label, int a) {
    ThirdPartyManager::getInstance()->logEvent(kCategory, action, label, a, -1);
}
// Short form for plain taps: the action doubles as the label and the value is the player's level.
void menuEvent(const std::string& action) { menuEvent(action, action, settings->level); }
// Setup steps have their own category. init logs pairs such as MAINMENUSCENE_CREATEUI and its
// _ENDED, so a start without its end shows which step did not finish.
void setUpEvent(const std::string& action) {
    ThirdPartyManager::getInstance()->logEvent("MAINMENUSCENE_EVENT", action, action, 0, -1);
}

// The device's language as its two-letter code ("pt" for "pt-BR").
std::string deviceLanguage() {
    const eng::Application* app = eng::Application::getInstance();
    // Falls back to English when there is no application object to ask.
    const std::string code = app ? app->getCurrentLanguageCode() : std::string("en");
    return code.substr(0, 2);
}

// The heavy caption look: bold, with a black glow, shadow and outline.
void captionEffects(eng::Label* l) {
    l->enableGlow(eng::Color4B::BLACK);
    l->enableShadow(eng::Color4B::BLACK, eng::Size(2, -2));
    l->enableOutline(eng::Color4B::BLACK);
    l->enableBold();
}

// Uniform scales that give a drawn width or height; 1 for a picture without size.
float widthScale(const eng::Node* node, float w) {
    // Works from the picture's own size and not from its current scale, so repeated layout passes
    // give the same result: a picture 400 wide asked for 200 gets 0.5 each time. The test keeps a
    // zero width out of the division.
    return node->getContentSize().width > 0.f ? w / node->getContentSize().width : 1.f;
}
float heightScale(const eng::Node* node, float h) {
    return node->getContentSize().height > 0.f ? h / node->getContentSize().height : 1.f;
}

void slideScaled(eng::Node* node, float sx, float sy, eng::Vec2 at) {
    nodeutils::run_action(node,
                          eng::Spawn::create(eng::ScaleTo::create(kSlide, sx, sy), eng::MoveTo::create(kSlide, at)),
                          1234, true, false);
}
void slideToWidth(eng::Node* node, float w, eng::Vec2 at) {
    // Null is accepted because CreateUI makes a caption either as a picture or as a label, while
    // the layout addresses both; the one that was not made is skipped here.
    if (node) slideScaled(node, widthScale(node, w), widthScale(node, w), at);
}
void slideToHeight(eng::Node* node, float h, eng::Vec2 at) {
    if (node) slideScaled(node, heightScale(node, h), heightScale(node, h), at);
}
void slideToSize(eng::Node* node, float w, float h, eng::Vec2 at) {
    if (node) SizeFit::slide(node, w, h, at, kSlide);
}
void moveTo(eng::Node* node, eng::Vec2 at) {
    if (node) SizeFit::move(node, at, kSlide);
}
void fade(eng::Node* node, int opacity) {
    // The value has to stay within 0 to 255, since the cast would wrap a larger one: 256 would
    // become 0 and hide the node.
    if (node) node->setOpacity(static_cast<std::uint8_t>(opacity));
}

// The bottom of a tile once the pass has given it this uniform drawn width.
float bottomAt(const eng::Node* tile, float centreY, float drawnWidth) {
    // Uses the scale the tile is going to have, because its slide has only just begun when the
    // caption needs a place. A picture of 180 by 200 drawn 160 wide becomes 177.8 high, so with
    // its centre at 300 the bottom is at 211.1.
    return centreY - tile->getContentSize().height * widthScale(tile, drawnWidth) / 2.f;
}

}  // namespace

eng::Scene* MainMenuScene::createScene() { return ScreenScene::withLayer(create()); }

MainMenuScene* MainMenuScene::create() { return eng::NodeFactory::create<MainMenuScene>(); }

// The hooks hold a pointer to this screen and must not outlive it. leaveFor makes the same call on
// a change of screen; this one covers a scene that is destroyed in another way.
MainMenuScene::~MainMenuScene() { stopShowingVideos(); }

// The order of the steps counts. The suffixes and nodes must exist before Timer writes the
// countdown, the nodes before the video record borrows them, and consentPrompts before drawLayout,
// which uses it without a null test. The layout comes near the end so that it also places a popup
// opened on the way.
bool MainMenuScene::init() {
    setName("MainMenuScene");
    ThirdPartyManager* third = ThirdPartyManager::getInstance();
    third->logScreen("Main Screen");
    setUpEvent("MAINMENUSCENE_INIT");
    third->sendSourceOfAppLaunch();
    hourSuffix = Localization::localize("H");
    minuteSuffix = Localization::localize("M");
    secondSuffix = Localization::localize("S");
    consentPrompts = std::make_unique<ConsentPrompts>(this);

    eng::Director* director = eng::Director::getInstance();
    const eng::Size visible = director->getVisibleSize();
    const eng::Vec2 origin = director->getVisibleOrigin();
    setContentSize(director->getWinSize());
    // A square view counts as portrait; drawLayout applies the same comparison after a rotation.
    landscape = visible.width > visible.height;

    setUpEvent("MAINMENUSCENE_CREATEUI");
    CreateUI(visible, origin);
    setUpEvent("MAINMENUSCENE_CREATEUI_ENDED");

    giftTimeLeft = timerOperations::calculateTimeLeft(store(), kGiftPeriod, "");
    // Fills the label at once; otherwise it would stay blank until the first scheduled tick ten
    // seconds later.
    Timer(1.f);
    // The label therefore moves in steps of about ten seconds. The time that really passed is
    // taken off, not a fixed ten.
    schedule([this](float dt) { Timer(dt); }, 10.f, "giftCountdown");

    ScreenInput::listen(this, this);

    // Made after CreateUI because it borrows the chip label and the nodes of the video offer. One
    // of the two captions in adButtons is null, depending on the language.
    rewardRecord = std::make_unique<IMListener>();
    rewardRecord->coinLabel = PlayerInfoLayer::coinLabel(this);
    rewardRecord->adButtons = {videoTile, videoLabel, videoTextImage};
    rewardRecord->scene = this;
    rewardRecord->landscape = landscape;
    listenForVideos(Hooks{
        .events =
            [this] {
                // Asked when an event is reported, not when the hooks are set, so the names follow
                // the latest offer: 1 is the chip video of offerFreeChips, 2 the doubling of the
                // gift.
                if (rewardedPurpose == 1)
                    return Events{kCategory, "WATCHAD_EARN_COMPLETED", "WATCHAD_EARN_CANCELED",
                                  "WATCHAD_EARN_COMPLETED_REVENUE_PAID"};
                return Events{kCategory, "WATCHAD_COLLECTDOUBLE_COMPLETED", "WATCHAD_COLLECTDOUBLE_CANCELED",
                              "WATCHAD_COLLECTDOUBLE_COMPLETED"};
            },
        .grantOnScreen =
            [this] {
                // leaveFor drops the record once the screen change has succeeded, hence the test.
                if (rewardRecord) rewardRecord->reward();
            },
        .grantOffScreen = [] { IMListener().reward(); },
        .afterDismiss = [this] { dimVideoOffer(ThirdPartyManager::getInstance()->isRewardedAdAvailableNow()); },
        .record = [this] { return rewardRecord.get(); },
    });

    // A positive amount means the balance is low enough for the top-up; zero opens nothing.
    if (lowBalanceTopUp(settings->coin) > 0) offerTopUp();

    // First run: reminders and a first gift once reminders are on; a free spin every time.
    if (store()->getIntegerForKey("USED_BEFORE", 1) == 1) {
        if (settings->notificationsOn) {
            // Despite its name, 1 means that the first run is still to be handled, and a missing
            // key reads as 1 too; 0 means done. While notifications are off the flag stays 1, so
            // the first gift waits for a later opening of the menu.
            store()->setIntegerForKey("USED_BEFORE", 0);
            scheduleReminders();
            // The popup is built here but gets its final places from drawLayout at the end of
            // init.
            ShowCoinGain();
        }
        // Has to come before the spin timer is read below, or the badge would not show the spin
        // that was just made free.
        timerOperations::forceTimeIsUp(store(), kSpinPeriod, "spin");
    }

    const bool spinFree = timerOperations::calculateTimeLeft(store(), kSpinPeriod, "spin") <= 0.f;
    if (wheelBadge) wheelBadge->setVisible(spinFree);
    if (wheelBadgeCount) wheelBadgeCount->setVisible(spinFree);

    consentPrompts->decide();

    // The news about missions appears from level 3 on. Only its OK sets "mission_m" to 0, so it
    // comes back with each new main menu until then.
    if (settings->level > 2 && store()->getIntegerForKey("mission_m", 1) == 1) {
        ShowMessage* box = ShowMessage::getInstance();
        box->listener = this;
        box->landscape = landscape;
        box->text = Localization::localize("MM_MISSIONS_IS_NEW");
        box->confirmation = false;
        // The box is one shared object. A video mark left from an earlier offer would make OK on
        // this news start a video.
        box->purpose = "";
        box->show(this);
    }

    // Runs after the prompts and popups above, so whatever they opened is laid out for the current
    // orientation as well.
    drawLayout(visible, origin);
    setUpEvent("MAINMENUSCENE_INIT_ENDED");
    return true;
}

// Creates the nodes with their first positions, many of them below or above the view, from where
// the first layout pass slides them in. Picture helpers can return null when a picture is missing,
// so these members are tested before use here and in the layout.
void MainMenuScene::CreateUI(eng::Size visibleSize, eng::Vec2 origin) {
    const float W = visibleSize.width, H = visibleSize.height, OX = origin.x, OY = origin.y;
    const std::string language = deviceLanguage();
    const int languageId = Localization::getLanguageCode();
    const bool pictures = languageId == Localization::kEnglish || languageId == Localization::kTurkish;
    const bool turkish = languageId == Localization::kTurkish;
    const bool german = languageId == Localization::kGerman;
    const bool portuguese = languageId == Localization::kPortuguese;
    // The language id is part of the caption file names. Adding a language to the picture set
    // needs files with its number: id 3 would ask for play_now_text_3.png.
    const std::string N = std::to_string(languageId);
    const auto PLIST = eng::ui::Widget::TextureResType::PLIST;

    // First sizes only, as drawLayout sets the lasting ones: 198 by 235 for a tile, 15 percent
    // more for the video tile (227.7 by 270.2) and 198 by 245 for the missions tile.
    tileSize = eng::Size(1.1f * 180.f, 1.1f * 213.62637f);
    videoTileSize = eng::Size(1.15f * tileSize.width, 1.15f * tileSize.height);
    missionTileSize = eng::Size(1.1f * 180.f, 1.1f * 222.78688f);

    if (eng::Sprite* background = LobbyNodes::fileSprite("backgrounds/mainmenubg.jpg")) {
        background->setPosition(OX + W / 2.f, OY + H / 2.f);
        // One scale for both axes, taken from the longer side of the view, keeps the picture's
        // proportions. drawLayout repeats the rule when the orientation changes.
        background->setScale(landscape ? widthScale(background, W) : heightScale(background, H));
        // No member holds the background; drawLayout finds it by this name and skips it when the
        // picture could not be loaded.
        addChild(background, 0, "background");
    } else {
        menuEvent("BACKGROUND_LOAD_ERROR", "BACKGROUND_LOAD_ERROR", 0);
    }

    if ((bottomPanel = LobbyNodes::add(this, LobbyNodes::frameSprite("button_panel.png")))) {
        // Anchored at its lower left corner and placed 20 outside the view. With a width of W + 40
        // it runs past both sides: for W = 720 it spans -20 to 740.
        bottomPanel->setAnchorPoint(eng::Vec2::zero());
        bottomPanel->setPosition(-20.f, -20.f);
        SizeFit::fit(bottomPanel, W + 40.f, 130.f);
    }
    // Spanish, French and Portuguese get a text logo, other languages a picture, so just one of
    // logoSprite and logoLabel is made. The choice follows the device's language code, while the
    // captions further down follow the id from Localization.
    if (language != "es" && language != "fr" && language != "pt") {
        if ((logoSprite = LobbyNodes::add(
                 this, LobbyNodes::frameSprite(language == "tr" ? "hearts_logo_2.png" : "hearts_logo_1.png")))) {
            logoSprite->setPosition(OX + W / 2.f, OY + H + 100.f);
            SizeFit::fit(logoSprite, 360.f, 110.f);
        }
    } else {
        const char* text = language == "es" ? "Corazones" : language == "fr" ? "Dame de Pique" : "Copas";
        logoLabel = LobbyNodes::add(
            this, LobbyNodes::label(text, kBlack, language == "fr" ? 60.f : 90.f, eng::Color3B(249, 208, 176)));
        logoLabel->setPosition(OX + W / 2.f, OY + H + 100.f);
    }

    PlayerInfoLayer::createPlayerLayer(this, landscape, visibleSize, origin, settings->level, true,
                                       PlayerInfoLayer::kDefault, PlayerInfoLayer::kDefault, true);

    if ((profileButton = LobbyNodes::add(this, LobbyNodes::pictureButton("tablo_icon.png", PLIST)))) {
        profileButton->setPosition(eng::Vec2(OX + W - 43.2f, -100.f));
        SizeFit::fit(profileButton, 60.f, 60.f);
        LobbyNodes::onEnded(profileButton, [this] {
            // Buttons have their own touch handling, so the refusal in onTouchBegan does not stop
            // them; each handler has to check for an open gift popup itself.
            if (giftPopupLayer) return;
            menuEvent("PROFILE_BUTTON_CLICK");
            GoToProfileScene(profileButton);
        });
    }
    if ((giftButton = LobbyNodes::add(this, LobbyNodes::pictureButton("gift_icon.png", PLIST)))) {
        giftButton->setPosition(eng::Vec2(OX + 43.2f, -100.f));
        SizeFit::fit(giftButton, 70.f, 70.f);
        // The resting scale. Timer builds the bounce from it and closing the gift returns to it,
        // because the button's current scale may be a moment in the middle of a bounce.
        giftButtonScale = eng::Vec2(giftButton->getScaleX(), giftButton->getScaleY());
        LobbyNodes::onEnded(giftButton, [this] {
            // giftPopupOpen is set as soon as building starts and giftPopupLayer only when the
            // popup is complete; testing both prevents a second popup on top of the first.
            if (giftPopupOpen || giftPopupLayer) return;
            openGiftFromTouch(false);
        });
    }
    // A blank until Timer writes either the countdown or the collect text. openGiftFromTouch reads
    // this text back to decide whether the gift is ready.
    giftLabel = LobbyNodes::add(this, LobbyNodes::label(" ", kBlack, 16.f, eng::Color3B::WHITE,
                                                        eng::TextHAlignment::CENTER, eng::TextVAlignment::TOP));
    giftLabel->setAnchorPoint(eng::Vec2(0.5f, 0.f));
    giftLabel->setPosition(OX + 43.2f, -100.f);
    if ((settingsButton = LobbyNodes::add(this, LobbyNodes::pictureButton("settings_icon.png", PLIST)))) {
        settingsButton->setPosition(eng::Vec2(OX + W - 43.2f, -100.f));
        SizeFit::fit(settingsButton, 60.f, 60.f);
        LobbyNodes::onEnded(settingsButton, [this] {
            if (giftPopupLayer || giftPopupOpen) return;
            menuEvent("SETTING_BUTTON_CLICK");
            GoToSettingsScene(settingsButton);
        });
    }
    if ((rulesButton = LobbyNodes::add(
             this, LobbyNodes::pictureButton("info_icon.png", eng::ui::Widget::TextureResType::LOCAL)))) {
        rulesButton->setPosition(eng::Vec2(OX + W - 43.2f, H + 100.f));
        SizeFit::fit(rulesButton, 60.f, 60.f);
        LobbyNodes::onEnded(rulesButton, [this] {
            if (giftPopupLayer || giftPopupOpen) return;
            menuEvent("HOWTOPLAY_BUTTON_CLICK");
            GoToRulesScene(rulesButton);
        });
    }
    // Looping over the addresses of the two members lets each new label be stored in its own
    // member, and comparing the address picks the matching text.
    for (eng::Label** small : {&settingsLabel, &profileLabel}) {
        *small = LobbyNodes::add(
            this, LobbyNodes::label(
                      Localization::localize(small == &settingsLabel ? "MM_SETTINGS_SMALL" : "MM_PROFILE_SMALL"),
                      kBlack, 14.f, eng::Color3B::WHITE, eng::TextHAlignment::CENTER, eng::TextVAlignment::TOP));
        (*small)->setAnchorPoint(eng::Vec2(0.5f, 0.f));
        (*small)->setPosition(-200.f, -200.f);
    }

    if ((wheelIcon = LobbyNodes::add(this, LobbyNodes::frameSprite("wheel_icon.png")))) {
        wheelIcon->setAnchorPoint(eng::Vec2::zero());
        wheelIcon->setPosition(OX, H / 4.f + 100.f);
        SizeFit::fit(wheelIcon, 80.f, 73.5f);
    }
    if ((marketIcon = LobbyNodes::add(this, LobbyNodes::frameSprite("market_icon.png")))) {
        marketIcon->setAnchorPoint(eng::Vec2(1.f, 0.f));
        marketIcon->setPosition(OX + W, H / 4.f + 100.f);
        SizeFit::fit(marketIcon, 86.5f, 68.5f);
    }
    if ((wheelBadge = LobbyNodes::add(this, LobbyNodes::frameSprite("wheel_button_notif.png")))) {
        wheelBadge->setPosition(OX, H / 4.f + 100.f);
        SizeFit::fit(wheelBadge, 40.f, 40.f);
    }
    wheelBadgeCount = LobbyNodes::add(this, LobbyNodes::label("1", kBlack, 18.f, eng::Color3B::WHITE));
    wheelBadgeCount->setPosition(OX, H / 4.f + 100.f);

    // Each tile carries its caption as a picture (English, Turkish) or as a label.
    auto caption = [&](const std::string& frame, bool fromFile, eng::Vec2 at) -> eng::Sprite* {
        // Most captions are frames of a sprite sheet; the missions caption is a file of its own,
        // hence the flag. A missing picture gives null, which the layout skips.
        eng::Sprite* picture =
            LobbyNodes::add(this, fromFile ? LobbyNodes::fileSprite(frame) : LobbyNodes::frameSprite(frame));
        if (picture) {
            picture->setPosition(at);
            SizeFit::fit(picture, 200.f, 100.f);
        }
        return picture;
    };
    auto tile = [&](eng::Sprite* sprite, eng::Vec2 at, eng::Size size) -> eng::Sprite* {
        // A missing picture is passed back as null, so the member stays null and both layout and
        // hit tests have to cope with that.
        if (LobbyNodes::add(this, sprite)) {
            sprite->setPosition(at);
            SizeFit::fit(sprite, size.width, size.height);
        }
        return sprite;
    };

    tablesTile =
        tile(LobbyNodes::frameSprite("select_table.png"), eng::Vec2(tileSize.width / 2.f + 20.f, -200.f), tileSize);
    if (pictures)
        tablesTextImage = caption("select_tables_text_" + N + ".png", false, eng::Vec2(tileSize.width / 2.f, -100.f));
    else
        tablesLabel = LobbyNodes::add(
            this, LobbyNodes::label(Localization::localize("TABLES"), kBlack, 20.f, eng::Color3B(225, 213, 219)));

    // The centre that leaves 20 free at the right: for W = 720 it is 720 - 113.85 - 20 = 586.15,
    // and the tile ends at 700.
    const float videoX = W - videoTileSize.width / 2.f - 20.f;
    videoTile = tile(LobbyNodes::frameSprite("free_gold.png"), eng::Vec2(videoX, -200.f), videoTileSize);
    if (pictures) {
        videoTextImage = caption("free_gold_text_" + N + ".png", false, eng::Vec2(videoX, -100.f));
    } else {
        videoLabel = LobbyNodes::add(this, LobbyNodes::label(Localization::localize("WATCH_EARN_UPPER"), kBlack,
                                                             german ? 14.f : 20.f, eng::Color3B(225, 213, 219)));
        // Lets a long translation wrap instead of running far beyond the tile; the limit is the
        // tile's first width plus 20.
        videoLabel->setMaxLineWidth(videoTileSize.width + 20.f);
    }

    playTile = tile(LobbyNodes::frameSprite("play_icon.png"), eng::Vec2(OX + W / 2.f, -200.f), tileSize);
    if (pictures) {
        playTextImage = caption("play_now_text_" + N + ".png", false, eng::Vec2(OX + W / 2.f, -100.f));
    } else {
        playLabel = LobbyNodes::add(
            this, LobbyNodes::label(Localization::localize("PLAY_NOW"), kBlack, 23.f, eng::Color3B(245, 182, 49),
                                    eng::TextHAlignment::CENTER, eng::TextVAlignment::TOP));
        playLabel->setAnchorPoint(eng::Vec2(0.5f, 0.f));
        playLabel->setPosition(OX + W / 2.f, -100.f);
        captionEffects(playLabel);
    }

    missionsTile =
        tile(LobbyNodes::fileSprite("levels_missions_icon.png"), eng::Vec2(OX + W / 2.f, -200.f), missionTileSize);
    if (pictures) {
        missionsTextImage = caption("missions_text_" + N + ".png", true, eng::Vec2(OX + W / 2.f, -100.f));
    } else {
        missionsLabel = LobbyNodes::add(
            this, LobbyNodes::label(Localization::localize("MISSIONS_LEVELS"), kRegular, 12.f, eng::Color3B::BLACK));
        missionsLabel->setPosition(OX + W / 2.f, -100.f);
    }
    // The star and the badge start at the size of the missions tile and shrink to 60 and 29 wide
    // in the first layout pass.
    newStar = tile(LobbyNodes::fileSprite("new_star_bg.png"), eng::Vec2(OX + W / 2.f, -200.f), missionTileSize);
    newBadge = tile(LobbyNodes::fileSprite(turkish ? "new_2.png" : "new_1.png"), eng::Vec2(OX + W / 2.f, -200.f),
                    missionTileSize);

    freeBetTile = tile(LobbyNodes::frameSprite("free_bet_icon.png"), eng::Vec2(OX + W / 2.f, -200.f), tileSize);
    if (pictures) {
        freeBetTextImage = caption("free_bet_text_" + N + ".png", false, eng::Vec2(OX + W / 2.f, -100.f));
    } else {
        freeBetLabel = LobbyNodes::add(this, LobbyNodes::label(Localization::localize("PLAY_BET_FREE"), kRegular,
                                                               german       ? 16.f
                                                               : portuguese ? 14.4f
                                                                            : 17.6f,
                                                               eng::Color3B(237, 237, 237)));
        freeBetLabel->setPosition(OX + W / 2.f, -100.f);
        captionEffects(freeBetLabel);
    }

    dimVideoOffer(ThirdPartyManager::getInstance()->isRewardedAdAvailableNow());
    // Missions open at level 3. The tap test in onTouchEnded uses the same limit and must change
    // with it, or a dimmed tile would react to taps. The fading is decided once here and is not
    // part of the layout pass.
    const bool missionsOpen = settings->level >= 3;
    fade(missionsTile, missionsOpen ? 255 : 100);
    fade(missionsLabel, missionsOpen ? 255 : 110);
    fade(missionsTextImage, missionsOpen ? 255 : 100);
    fade(newStar, missionsOpen ? 255 : 100);
    fade(newBadge, missionsOpen ? 255 : 100);
}

// Only the look changes. A dimmed tile still takes taps, and offerFreeChips asks for a video again
// then, so the offer can recover without a new layout.
void MainMenuScene::dimVideoOffer(bool available) {
    fade(videoTile, available ? 255 : 75);
    fade(videoLabel, available ? 255 : 85);
    fade(videoTextImage, available ? 255 : 75);
}

// Can run at any time and any number of times, because targets are worked out from the view and
// the pictures' own sizes, not from where nodes currently are. Open popups come last, on top of
// the finished menu.
void MainMenuScene::drawLayout(eng::Size visibleSize, eng::Vec2 origin) {
    const float W = visibleSize.width, H = visibleSize.height, OX = origin.x, OY = origin.y;
    landscape = W > H;
    const bool turkish = Localization::getLanguageCode() == Localization::kTurkish;
    const bool portuguese = Localization::getLanguageCode() == Localization::kPortuguese;
    // The record is gone once the screen has been left, and a rotation can still arrive after
    // that.
    if (rewardRecord) rewardRecord->landscape = landscape;

    if (eng::Node* background = getChildByName("background")) {
        const float s = landscape ? widthScale(background, W) : heightScale(background, H);
        slideScaled(background, s, s, eng::Vec2(OX + W / 2.f, OY + H / 2.f));
    }
    slideToSize(bottomPanel, W + 40.f, 140.f, eng::Vec2(-20.f, -20.f));
    // The gift button and its label are placed relative to the x returned by the player panel: for
    // R = 300 they go to 360 in landscape and 340 in portrait.
    const float R = PlayerInfoLayer::resize(this, landscape, visibleSize, origin, settings->experience, settings->level,
                                            true, PlayerInfoLayer::kDefault, PlayerInfoLayer::kDefault, true, true)
                        .x;
    // Calculated from the target height instead of read from the button, which may be in the
    // middle of a slide or a bounce right now.
    if (giftButton) giftButtonScale = eng::Vec2(heightScale(giftButton, 70.f), heightScale(giftButton, 70.f));

    // Landscape puts the five tiles in one row: tables, free bet, play, missions, video. With W =
    // 1280 and the origin at zero their centres are at 109.4, 384, 640, 896 and 1170.6.
    if (landscape) {
        if (logoLabel) {
            logoLabel->setPosition(OX + W / 2.f, OY + H - 50.f);
            logoLabel->setScale(0.7f);
        }
        slideToHeight(logoSprite, 80.f, eng::Vec2(OX + W / 2.f, OY + H - 50.f));
        slideToSize(profileButton, 60.f, 60.f, eng::Vec2(OX + W - 145.8f, OY + 56.f));
        slideToHeight(giftButton, 70.f, eng::Vec2(R + 60.f, OY + 56.f));
        LobbyNodes::place(giftLabel, eng::Vec2(R + 60.f, OY + 1.f));
        slideToSize(settingsButton, 60.f, 60.f, eng::Vec2(OX + W - 57.6f, OY + 56.f));
        slideToSize(rulesButton, 60.f, 60.f, eng::Vec2(OX + W - 57.6f, OY + H - 56.f));
        if (wheelIcon) {
            wheelIcon->setPosition(OX, OY + 110.f);
            SizeFit::fit(wheelIcon, 80.f, 73.5f);
        }
        if (marketIcon) {
            marketIcon->setPosition(OX + W, OY + 112.f);
            SizeFit::fit(marketIcon, 80.f, 65.f);
        }
        // The badge sits 70 to the right of the wheel icon's position and 51.45 above it in both
        // orientations (161.45 - 110 here, 100 - 48.55 in portrait), so icon, badge and count have
        // to be moved together.
        LobbyNodes::place(wheelBadge, eng::Vec2(OX + 70.f, OY + 161.45f));
        LobbyNodes::place(wheelBadgeCount, eng::Vec2(OX + 70.f, OY + 161.45f));
        LobbyNodes::place(settingsLabel, eng::Vec2(OX + W - 57.6f, OY + 1.f));
        LobbyNodes::place(profileLabel, eng::Vec2(OX + W - 147.8f, OY + 1.f));

        slideToWidth(playTile, 200.f, eng::Vec2(W / 2.f, OY + H / 2.f - 15.f));
        moveTo(playLabel, eng::Vec2(W / 2.f, H / 2.f + 27.f));
        slideToWidth(playTextImage, turkish ? 180.f : 170.f, eng::Vec2(W / 2.f, H / 2.f + 30.f));

        const float mx = OX + 0.7f * W;
        slideToWidth(missionsTile, 160.f, eng::Vec2(mx, OY + H / 2.f));
        // The caption hangs from the tile's lower edge, so it keeps its distance when the tile
        // picture has other proportions. Without the tile the row's centre line stands in.
        const float mb = missionsTile ? bottomAt(missionsTile, OY + H / 2.f, 160.f) : OY + H / 2.f;
        moveTo(missionsLabel, eng::Vec2(mx, mb + 10.f));
        slideToWidth(missionsTextImage, turkish ? 90.f : 120.f, eng::Vec2(mx, mb + (turkish ? 31.f : 27.f)));
        slideToWidth(newStar, 60.f, eng::Vec2(mx + OX - 48.f, OY + H / 2.f + 16.f));
        slideToWidth(newBadge, 29.f, eng::Vec2(mx + OX - 48.f, OY + H / 2.f + 16.f));

        slideToWidth(freeBetTile, 170.f, eng::Vec2(0.3f * W, OY + H / 2.f));
        const float fb = freeBetTile ? bottomAt(freeBetTile, OY + H / 2.f, 170.f) : OY + H / 2.f;
        moveTo(freeBetLabel, eng::Vec2(0.3f * W, fb + (portuguese ? 15.f : 22.f)));
        slideToWidth(freeBetTextImage, turkish ? 110.f : 100.f, eng::Vec2(0.3f * W, fb + 37.f));

        slideToSize(tablesTile, 136.62f, 162.142f, eng::Vec2(109.4f, H / 2.f + 3.f));
        LobbyNodes::place(tablesLabel, eng::Vec2(109.4f, H / 2.f - 53.399f));
        slideToHeight(tablesTextImage, 20.f, eng::Vec2(109.4f, H / 2.f - 55.399f));
        slideToSize(videoTile, 136.62f, 184.798f, eng::Vec2(W - 109.4f, H / 2.f + 23.f));
        LobbyNodes::place(videoLabel, eng::Vec2(W - 109.4f, H / 2.f - 53.399f));
        slideToHeight(videoTextImage, turkish ? 20.f : 13.f,
                      eng::Vec2(W - 109.4f, H / 2.f - (turkish ? 53.399f : 58.399f)));
    } else {
        // Portrait uses two columns at a quarter and three quarters of the width, with free bet
        // and missions above, tables and video below, and the play tile in the middle.
        if (logoLabel) {
            logoLabel->setPosition(OX + W / 2.f, OY + H - 90.f);
            logoLabel->setScale(0.85f);
        }
        slideToHeight(logoSprite, turkish ? 120.f : 110.f, eng::Vec2(OX + W / 2.f, OY + H - (turkish ? 107.f : 95.f)));
        slideToSize(profileButton, 60.f, 60.f, eng::Vec2(OX + W - 135.8f, OY + 56.f));
        slideToHeight(giftButton, 70.f, eng::Vec2(R + 40.f, OY + 56.f));
        LobbyNodes::place(giftLabel, eng::Vec2(R + 40.f, OY + 1.f));
        slideToSize(settingsButton, 60.f, 60.f, eng::Vec2(OX + W - 57.6f, OY + 56.f));
        slideToSize(rulesButton, 60.f, 60.f, eng::Vec2(OX + W - 57.6f, OY + H - 40.f));
        LobbyNodes::place(settingsLabel, eng::Vec2(OX + W - 57.6f, OY + 1.f));
        LobbyNodes::place(profileLabel, eng::Vec2(OX + W - 137.8f, OY + 1.f));
        if (wheelIcon) {
            wheelIcon->setPosition(OX, H / 2.f - 100.f);
            SizeFit::fit(wheelIcon, 80.f, 73.5f);
        }
        if (marketIcon) {
            marketIcon->setPosition(OX + W, H / 2.f - 98.f);
            SizeFit::fit(marketIcon, 80.f, 65.f);
        }
        LobbyNodes::place(wheelBadge, eng::Vec2(OX + 70.f, H / 2.f - 48.55f));
        LobbyNodes::place(wheelBadgeCount, eng::Vec2(OX + 70.f, H / 2.f - 48.55f));

        slideToWidth(playTile, 250.f, eng::Vec2(OX + W / 2.f, OY + H / 2.f - 50.f));
        moveTo(playLabel, eng::Vec2(OX + W / 2.f, OY + H / 2.f - 3.f));
        slideToWidth(playTextImage, turkish ? 240.f : 230.f, eng::Vec2(OX + W / 2.f, OY + H / 2.f + 2.f));

        const float mx = OX + 0.75f * W;
        // Free bet and missions share this height. With H = 1280 and the origin at zero it is 877,
        // while the play tile is centred at 590 and the tables tile at 401.5.
        const float my = OY + 0.65f * H + 45.f;
        slideToWidth(missionsTile, 150.f, eng::Vec2(mx, my));
        const float mb = missionsTile ? bottomAt(missionsTile, my, 150.f) : my;
        moveTo(missionsLabel, eng::Vec2(mx, mb + 12.f));
        slideToWidth(missionsTextImage, turkish ? 90.f : 112.5f, eng::Vec2(mx, mb + 27.75f));
        slideToWidth(newStar, 60.f, eng::Vec2(mx + OX - 43.f, OY + 0.65f * H + 61.f));
        slideToWidth(newBadge, 29.f, eng::Vec2(mx + OX - 43.f, OY + 0.65f * H + 61.f));

        slideToWidth(freeBetTile, 176.f, eng::Vec2(OX + 0.25f * W, my));
        const float fb = freeBetTile ? bottomAt(freeBetTile, my, 176.f) : my;
        moveTo(freeBetLabel, eng::Vec2(OX + 0.25f * W, fb + (portuguese ? 21.f : 29.f)));
        slideToWidth(freeBetTextImage, turkish ? 120.f : 96.f, eng::Vec2(OX + 0.25f * W, fb + 40.f));

        slideToSize(tablesTile, 191.268f, 226.999f, eng::Vec2(0.25f * W, OY + H / 2.f - 238.467f));
        LobbyNodes::place(tablesLabel, eng::Vec2(0.25f * W, OY + H / 2.f - 320.426f));
        slideToHeight(tablesTextImage, 22.f, eng::Vec2(0.25f * W, OY + H / 2.f - 320.426f));
        slideToSize(videoTile, 191.268f, 217.993f, eng::Vec2(0.75f * W, OY + H / 2.f - 237.467f));
        LobbyNodes::place(videoLabel, eng::Vec2(0.75f * W, OY + H / 2.f - 323.426f));
        slideToHeight(videoTextImage, turkish ? 26.f : 18.f,
                      eng::Vec2(0.75f * W, OY + H / 2.f - (turkish ? 321.426f : 327.426f)));
    }

    LobbyNodes::layOutOpenPopups(this, landscape);
    if (giftPopupLayer) {
        // Only one of these is laid out in a pass, in this order: gift popup, privacy prompt,
        // mission panel, consent prompt. For a gift popup that has just been built, this is the
        // slide from its first places to its final ones.
        placeGiftPopup(W, H, landscape, true);
    } else if (!consentPrompts->rebuild(ConsentPrompts::Prompt::Privacy, visibleSize)) {
        if (getChildByName("missionToPlay")) {
            // The panel is opened again for the new visible size, with the same callback as
            // before.
            openMissionPanel();
        } else {
            consentPrompts->rebuild(ConsentPrompts::Prompt::Consent, visibleSize);
        }
    }
}

// Also called without any rotation, after the gift popup opens or closes, simply to run a full
// layout pass.
void MainMenuScene::applicationHasNewRotation() {
    eng::Director* director = eng::Director::getInstance();
    setContentSize(director->getWinSize());
    drawLayout(director->getVisibleSize(), director->getVisibleOrigin());
}

// Saved as whole seconds; the fraction is cut off, so 59.8 is stored as 59.
void MainMenuScene::enteredBackground() { store()->setIntegerForKey("time", static_cast<int>(giftTimeLeft)); }

void MainMenuScene::willEnterForeground() {
    // Worked out anew instead of continuing the old count, which knows nothing of the time spent
    // in the background.
    giftTimeLeft = timerOperations::calculateTimeLeft(store(), kGiftPeriod, "");
    // Zero elapsed time: refreshes the label and the button's state without shortening the
    // countdown by a tick.
    Timer(0.f);
}

bool MainMenuScene::onTouchBegan(eng::Touch* touch, eng::Event*) {
    // Refusing the touch here means that no end event follows for it, so tiles beneath the gift
    // popup cannot be tapped.
    if (giftPopupLayer) return false;
    touchStart = touch->getLocation();
    return true;
}

void MainMenuScene::onTouchEnded(eng::Touch* touch, eng::Event*) {
    const eng::Vec2 end = touch->getLocation();
    // Compared with where the finger went down, so a drag that happens to end on a tile does not
    // open it.
    if (std::fabs(end.x - touchStart.x) > kTapSlop || std::fabs(end.y - touchStart.y) > kTapSlop) return;
    // The first hit wins, so where two nodes overlap the one tested earlier takes the tap. Icon
    // buttons such as settings or rules are not listed because they carry their own handlers.
    if (LobbyNodes::hits(playTile, end)) {
        quickStart();
    } else if (LobbyNodes::hits(freeBetTile, end)) {
        matchWithoutStake();
    } else if (LobbyNodes::hits(missionsTile, end)) {
        // Below level 3 the tap is swallowed without a sound, an event or a panel.
        if (settings->level >= 3) {
            SoundManager::playSound(SoundNames::Click);
            menuEvent("PLAYMISSION_BUTTON_CLICK", std::to_string(settings->missionIndex), settings->level);
            openMissionPanel();
        }
    } else if (LobbyNodes::hits(giftLabel, end)) {
        if (!giftPopupOpen) openGiftFromTouch(true);
    } else if (LobbyNodes::hits(PlayerInfoLayer::profileImage(this), end)) {
        menuEvent("PROFILE_PICTURE_CLICK");
        GoToProfileScene(nullptr);
    } else if (LobbyNodes::hits(tablesTile, end)) {
        if (!giftPopupOpen) GoToGameRoomsScene(nullptr);
    } else if (LobbyNodes::hits(videoTile, end)) {
        offerFreeChips();
    } else if (LobbyNodes::hits(wheelIcon, end)) {
        GoToWheelScene(nullptr);
    } else if (LobbyNodes::hits(marketIcon, end)) {
        GoToMarketScene(nullptr);
    }
}

void MainMenuScene::onKeyReleased(int keyCode, eng::Event*) {
    // Each press of Back undoes one thing: the gift popup, then a prompt, then the mission panel.
    // Only with none of them open does it end the application.
    if (keyCode != eng::KeyCode::BACK || leaving_) return;
    if (giftPopupLayer) {
        // Closes without crediting and leaves giftTimeLeft as it is, so a gift that was ready can
        // still be collected afterwards.
        closeGiftPopup();
        applicationHasNewRotation();
        if (giftButton) {
            // Puts the button back to rest. The next tick of Timer starts the bounce again if the
            // gift is still ready.
            giftButton->stopAllActionsByTag(kBounceTag);
            giftButton->setScale(giftButtonScale.x);
        }
        return;
    }
    if (consentPrompts->declineOpen()) return;
    if (getChildByName("missionToPlay")) {
        removeChildByName("missionToPlay", true);
        return;
    }
    ThirdPartyManager::getInstance()->logEvent("APPLICATION_EVENT", "APPLICATION_ENDED_BY_BACKBUTTON",
                                               "APPLICATION_ENDED_BY_BACKBUTTON", 0, -1);
    // This way out does not pass through leaveFor, so the countdown is saved here as well.
    store()->setIntegerForKey("time", static_cast<int>(giftTimeLeft));
    FileOperation::writeToFile("savedGameHearts.json", "{}", true);
    // Set before the director ends, so that a tap or another Back arriving in the meantime does
    // nothing.
    leaving_ = true;
    eng::Director::getInstance()->end();
}

// ---- Ways out --------------------------------------------------------------------------------

bool MainMenuScene::leaveFor(const std::string& screen, bool click) {
    if (click) SoundManager::playSound(SoundNames::Click);
    // Stored before the new screen is built, so the saved countdown is already current while that
    // happens.
    store()->setIntegerForKey("time", static_cast<int>(giftTimeLeft));
    // If the other screen cannot be opened, this one stays in use: leaving_ remains false, the
    // video hooks stay in place, and the false result tells the caller so.
    if (!LobbyNodes::replaceScreen(screen, "main.plist")) return false;
    leaving_ = true;
    // A video finished from now on is credited without this screen.
    rewardRecord.reset();
    stopShowingVideos();
    return true;
}

void MainMenuScene::GoToBetScene(eng::Ref*) {
    // quickStart and matchWithoutStake store the room and the mode before they come here. As in
    // the other ways out, the test stops a second tap from replacing the screen twice.
    if (leaving_) return;
    // With what the stake screen stores as it opens.
    const eng::KeyValueStore::Batch together;
    store()->setIntegerForKey("profileScreen", 1);
    store()->setIntegerForKey("betScreen", 1);
    leaveFor("stake");
}

void MainMenuScene::GoToProfileScene(eng::Ref*) {
    if (leaving_) return;
    store()->setIntegerForKey("profileScreen", 1);
    leaveFor("profile");
}

void MainMenuScene::GoToGameRoomsScene(eng::Ref*) {
    if (leaving_) return;
    menuEvent("SELECTROOM_BUTTON_CLICK", std::to_string(settings->level), settings->level);
    const eng::KeyValueStore::Batch together;
    // Each mode lives in two places, the store and settings, and both must be written together.
    // Choosing a room means playing for a stake, so the mission mode is switched off too.
    store()->setIntegerForKey("betmode", 1);
    settings->betMode = true;
    store()->setIntegerForKey("mission", 0);
    settings->missionMode = false;
    leaveFor("rooms");
}

void MainMenuScene::GoToWheelScene(eng::Ref*) {
    if (leaving_) return;
    menuEvent("WHEEL_BUTTON_CLICK", std::to_string(settings->level), settings->level);
    leaveFor("wheel");
}

void MainMenuScene::GoToMarketScene(eng::Ref*) {
    if (leaving_) return;
    menuEvent("MARKET_BUTTON_CLICK", std::to_string(settings->level), settings->level);
    leaveFor("market");
}

void MainMenuScene::GoToSettingsScene(eng::Ref*) {
    if (leaving_) return;
    store()->setIntegerForKey("settingsScreen", 1);
    leaveFor("settings");
}

void MainMenuScene::GoToRulesScene(eng::Ref*) {
    if (leaving_) return;
    // The rules screen sets the same flag as the settings screen.
    store()->setIntegerForKey("settingsScreen", 1);
    leaveFor("rules");
}

// ---- Play offers -----------------------------------------------------------------------------

// Low-balance top-up, credited by the popup's OK.
void MainMenuScene::offerTopUp() {
    menuEvent("NO_COIN");
    // A shared object: each field is set on every use, since values from its last use would
    // otherwise still apply.
    RewardCoin* reward = RewardCoin::getInstance();
    reward->coinLabel = PlayerInfoLayer::coinLabel(this);
    reward->alreadyCredited = false;
    reward->videoReward = false;
    reward->newLevel = false;
    // Taken from the balance at this moment, not from the value tested in init, because quickStart
    // can come here much later.
    reward->amount = lowBalanceTopUp(settings->coin);
    reward->landscape = landscape;
    reward->show(this);
}

void MainMenuScene::quickStart() {
    if (leaving_) return;
    menuEvent("STARTGAME_BUTTON_CLICK");
    // Used directly as an index into the rooms just below, so the result must be a valid room
    // number.
    const int room = Room::forQuickStart(settings->level, settings->coin);
    // Even the first room wants its smallest stake: a balance short of it gets the top-up
    // instead of a stake screen that would take more than there is.
    if (!rooms[static_cast<std::size_t>(room)].coveredBy(settings->coin)) {
        offerTopUp();
        return;
    }
    // Written only after the balance check, so an offer of the top-up leaves the stored room and
    // modes as they were.
    store()->setIntegerForKey("selectedroom", room);
    store()->setIntegerForKey("betmode", 1);
    settings->betMode = true;
    store()->setIntegerForKey("mission", 0);
    settings->missionMode = false;
    GoToBetScene(nullptr);
}

void MainMenuScene::matchWithoutStake() {
    if (leaving_) return;
    menuEvent("STARTGAME_NO_BET_BUTTON_CLICK");
    const eng::KeyValueStore::Batch together;
    // No balance is checked on this path: the bid becomes 0 and the bet mode is off, so the room
    // can be drawn at random instead of being matched to the chips.
    store()->setIntegerForKey("selectedroom", Operations::getRandomNumber(0, 23));
    store()->setIntegerForKey("bid", 0);
    settings->bid = 0;
    store()->setIntegerForKey("betmode", 0);
    settings->betMode = false;
    store()->setIntegerForKey("mission", 0);
    settings->missionMode = false;
    // Goes through the same stake screen as a normal match, which is why bid and modes have to be
    // stored before this call.
    GoToBetScene(nullptr);
}

void MainMenuScene::openMissionPanel() {
    // The callback receives 0 for cancel and 1 for play. drawLayout calls this method again while
    // the panel is open, so it must not log or count an opening.
    MissionInfo::openOn(this, eng::Director::getInstance()->getVisibleSize(), true,
                        [this](int index) { missionPopupButtonClicked(index); });
}

void MainMenuScene::missionPopupButtonClicked(int index) {
    const std::string mission = std::to_string(settings->missionIndex);
    if (index == 0) {
        SoundManager::playSound(SoundNames::Click);
        menuEvent("PLAYMISSION_CANCEL_CLICK", mission, settings->level);
        removeChildByName("missionToPlay", true);
        return;
    }
    // Only index 1 starts the mission. The second test ignores a repeated tap while the table is
    // already taking over.
    if (index != 1 || leaving_) return;
    SoundManager::playSound(SoundNames::Click);
    menuEvent("PLAYMISSION_OK_CLICK", mission, settings->level);
    // Comes before the change of screen, so that the table opens with the mission already set up.
    settings->startMission();
    // The panel's button has played the click already.
    if (leaveFor("table", false)) removeChildByName("missionToPlay", true);
}

void MainMenuScene::offerFreeChips() {
    SoundManager::playSound(SoundNames::Click);
    // Asked again at the tap, since a video may have arrived or expired after the tile was last
    // dimmed. Returning here leaves the stored amount and the purpose untouched.
    if (!ThirdPartyManager::getInstance()->isRewardedAdAvailableNow()) {
        dimVideoOffer(false);
        menuEvent("WATCHAD_EARN_NOREWARDEDAD");
        return;
    }
    dimVideoOffer(true);
    // -1 means that no amount has been picked yet. Later offers on this screen repeat the first
    // amount, so cancelling and asking again does not change it.
    if (freeChipsAmount == -1) freeChipsAmount = freeChipsAmountForLevel(settings->level);
    // The gift uses the same two keys, so the latest offer decides the amount. The extra is 0
    // here, while the gift stores its amount in both.
    store()->setIntegerForKey("increasecoin", freeChipsAmount);
    store()->setIntegerForKey("increasecoinextra", 0);
    // Makes the video's events report as the chip offer until the doubling of a gift sets 2.
    rewardedPurpose = 1;
    ShowMessage* box = ShowMessage::getInstance();
    box->listener = this;
    box->landscape = landscape;
    std::string text = Localization::localize("REWARDED_VIDEO_MESSAGE");
    // The first @ in the translated text is replaced by the amount. A translation without one is
    // shown unchanged.
    if (const auto at = text.find('@'); at != std::string::npos)
        text.replace(at, 1, moneyFormat::BytesToSize(freeChipsAmount));
    box->text = text;
    box->confirmation = true;
    box->show(this);
    box->purpose = kRewardedConfirm;
    // The balance is kept as a floating-point number and the event takes an int, so it goes
    // through the settings' own conversion.
    menuEvent("WATCHAD_EARN_BUTTON_CLICK", "WATCHAD_EARN_BUTTON_CLICK", Settings::chipsToInt(settings->coin));
}

void MainMenuScene::ShowMessageOnOkClicked() {
    // One pair of callbacks serves both boxes of this screen; the mark separates the video
    // question from the news about missions.
    if (ShowMessage::getInstance()->purpose == kRewardedConfirm) {
        menuEvent("WATCHAD_EARN");
        showRewardedVideo();
        return;
    }
    // Acknowledges the news, so init does not show it again.
    store()->setIntegerForKey("mission_m", 0);
    menuEvent("MISSION_INFORMATION_OK_CLICKED", std::to_string(settings->missionIndex), settings->level);
}

void MainMenuScene::ShowMessageOnCancelClicked() {
    if (ShowMessage::getInstance()->purpose == kRewardedConfirm)
        menuEvent("WATCHAD_EARN_BUTTON_CLICK_CANCEL", "WATCHAD_EARN_BUTTON_CLICK_CANCEL",
                  Settings::chipsToInt(settings->coin));
}

// ---- The hourly gift -------------------------------------------------------------------------

void MainMenuScene::Timer(float dt) {
    // Two states: counting while time is left, ready afterwards. The return ends a counting call
    // even when it used up the time: with 4 seconds left a tick of 10 leaves -6, and the next call
    // takes the ready branch.
    if (giftTimeLeft > 0.f) {
        giftTimeLeft -= dt;
        if (giftLabel) giftLabel->setString(CountdownLabel::text(giftTimeLeft, hourSuffix, minuteSuffix));
        // The state is remembered so that the opacity is set only when it changes, not on every
        // tick.
        if (giftReadyState != 0) {
            giftReadyState = 0;
            fade(giftButton, 80);
        }
        return;
    }
    if (!giftButton) return;
    if (giftReadyState != 1) {
        giftReadyState = 1;
        fade(giftButton, 255);
    }
    // openGiftFromTouch compares the label with this very text, so the two must keep using the
    // same key.
    if (giftLabel) giftLabel->setString(Localization::localize("MM_COLLECT"));
    const float sx = giftButtonScale.x, sy = giftButtonScale.y;
    if (sx == 0.f || sy == 0.f) return;
    // Builds a new sequence on each call because the bounce is wanted twice in one action. One
    // bounce lasts 1.2 seconds, so two with the pause take 3.9 and are over before the next
    // scheduled tick starts them again.
    auto bounce = [sx, sy] {
        return eng::Sequence::create(
            eng::ScaleTo::create(0.2f, 1.5f * sx, 1.5f * sy), eng::ScaleTo::create(0.4f, 0.92f * sx, 0.72f * sy),
            eng::ScaleTo::create(0.2f, 1.12f * sx, 1.27f * sy), eng::ScaleTo::create(0.4f, sx, sy));
    };
    nodeutils::run_action(giftButton, eng::Sequence::create(bounce(), eng::DelayTime::create(1.5f), bounce()),
                          kBounceTag, true, false);
}

void MainMenuScene::openGiftFromTouch(bool fromLabel) {
    // The label's text serves as the ready flag for both the icon and the label: during the
    // countdown it shows a time, the comparison fails and the tap is ignored.
    if (leaving_ || !giftLabel || giftLabel->getString() != Localization::localize("MM_COLLECT")) return;
    const std::string action = fromLabel ? "COLLECT_BUTTON_CLICK2" : "COLLECT_BUTTON_CLICK";
    menuEvent(action);
    SoundManager::playSound(SoundNames::Click);
    ShowCoinGain();
    applicationHasNewRotation();
    menuEvent(action + "_ENDED");
}

void MainMenuScene::ShowCoinGain() {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const eng::Vec2 origin = eng::Director::getInstance()->getVisibleOrigin();
    const float W = visible.width, H = visible.height;
    const float shorter = W > H ? H : W;
    const int languageId = Localization::getLanguageCode();
    // Blocks a second opening from here on. The layer pointer follows only when the large coin has
    // loaded and the popup is certain to stay.
    giftPopupOpen = true;

    auto* backdrop = eng::LayerGradient::create(eng::Color4B(0, 0, 0, 230), eng::Color4B(0, 0, 0, 230));
    backdrop->setContentSize(visible);
    // The backdrop takes over the origin, so its children are placed from 0 and no longer add it.
    backdrop->setPosition(origin);
    // Above the whole menu. The popup's contents use 10001 and the texts on its buttons 10002, so
    // these numbers must keep their order.
    backdrop->setGlobalZOrder(10000);
    addChild(backdrop);

    // Everything added here belongs to the backdrop and goes away with it. Null is handed back as
    // null, so a caller can add and test in one step.
    auto addTo = [backdrop](auto* node, float z) {
        if (node) {
            node->setGlobalZOrder(z);
            backdrop->addChild(node);
        }
        return node;
    };

    if ((giftShine = addTo(LobbyNodes::fileSprite("gold_effect_2.png"), 10001))) {
        SizeFit::fit(giftShine, 4.f * shorter, 4.f * shorter);
        giftShine->setPosition(0.5f * W, 0.65f * H);
        // Half a turn every two seconds, repeated without end: a full turn takes four.
        giftShine->runAction(eng::RepeatForever::create(eng::RotateBy::create(2.f, 180.f)));
    }
    const char* const emitterNames[] = {"particles", "particlesTwo", "particlesThree"};
    const char* const emitterImages[] = {"gold_effect_3.png", "gold_effect_4.png", "gold_effect_5.png"};
    for (int i = 0; i < 3; ++i) {
        eng::ParticleFireworks* emitter = eng::ParticleFireworks::createWithTotalParticles(200);
        // Half a screen height above the upper edge and turned by 180 degrees, so the particles
        // come down into view.
        emitter->setPosition(0.5f * W, 1.5f * H);
        emitter->setSpeed(150);
        emitter->setRotation(180);
        emitter->setScale(5);
        // Without its picture the emitter still runs, with the texture it already has.
        if (eng::Sprite* picture = LobbyNodes::fileSprite(emitterImages[i])) emitter->setTexture(picture->getTexture());
        emitter->setStartSize(5);
        emitter->setSpeedVar(50);
        emitter->setAngleVar(20);
        if (i == 0) {
            emitter->setStartSpin(0);
            emitter->setEndSpin(26);
        }
        // No member keeps the emitters; placeGiftPopup finds them by these names after a rotation.
        emitter->setName(emitterNames[i]);
        addTo(emitter, 10001);
    }
    giftLargeCoin = addTo(LobbyNodes::frameSprite("gold.png"), 10001);
    // Without the coin the opening is undone. The shine went away with the backdrop, so its
    // pointer is cleared, and the cleared flag leaves the menu usable.
    if (!giftLargeCoin) {
        backdrop->removeFromParentAndCleanup(true);
        giftPopupOpen = false;
        giftShine = nullptr;
        return;
    }
    giftPopupLayer = backdrop;
    SizeFit::fit(giftLargeCoin, 200.f, 200.f);
    giftLargeCoin->setPosition(0.5f * W, 0.65f * H);

    giftTitleLabel = addTo(
        LobbyNodes::label(Localization::localize("DAILY_BONUS"), kBlack, 60.f, eng::Color3B(255, 255, 191)), 10001);
    // Asked once and kept while the popup is open, because the layout depends on which controls
    // were made. The double button asks again when it is tapped.
    giftVideoAvailable = ThirdPartyManager::getInstance()->isRewardedAdAvailableNow();
    const int amount = giftAmountForLevel(settings->level);
    // creditGift reads the amount back from the store, so it is written before a button can be
    // tapped.
    store()->setIntegerForKey("increasecoin", amount);
    store()->setIntegerForKey("increasecoinextra", amount);

    const eng::Color3B gold(255, 176, 89);
    giftAmountLabel = addTo(LobbyNodes::label(moneyFormat::BytesToSize(amount), kBlack, 40.f, gold), 10001);
    // Multiplied as a floating-point number, so the doubling cannot overflow an int. For 500 it
    // shows 1000, of which creditGift adds 500; the rest depends on the video.
    giftDoubleAmountLabel =
        giftVideoAvailable ? addTo(LobbyNodes::label(moneyFormat::BytesToSize(2.0 * amount), kBlack, 40.f, gold), 10001)
                           : nullptr;
    if ((giftSmallCoin = addTo(LobbyNodes::frameSprite("gold.png"), 10001))) SizeFit::fit(giftSmallCoin, 30.f, 30.f);
    giftSecondSmallCoin = giftVideoAvailable ? addTo(LobbyNodes::frameSprite("gold.png"), 10001) : nullptr;
    if (giftSecondSmallCoin) SizeFit::fit(giftSecondSmallCoin, 30.f, 30.f);

    const eng::Color3B blue(5, 62, 110);
    giftCollectLabel = addTo(LobbyNodes::label(Localization::localize("RV_COLLECT"), kBlack, 25.f, blue), 10002);
    if ((giftCollectButton =
             addTo(LobbyNodes::pictureButton("blue_button.png", eng::ui::Widget::TextureResType::PLIST), 10001))) {
        giftCollectButton->setTitleFontName(kBlack);
        SizeFit::fit(giftCollectButton, 0.f, 80.f);
        LobbyNodes::onEnded(giftCollectButton, [this] { giftCollectClicked(); });
    }
    // Stay null when no video is available, which tells placeGiftPopup to skip the whole double
    // offer.
    giftDoubleLabel = nullptr;
    giftDoubleButton = nullptr;
    giftVideoIcon = nullptr;
    giftDoubleHint = nullptr;
    if (giftVideoAvailable) {
        giftDoubleLabel = addTo(LobbyNodes::label(Localization::localize("DOUBLE"), kBlack, 25.f, blue), 10002);
        if ((giftDoubleButton =
                 addTo(LobbyNodes::pictureButton("blue_button.png", eng::ui::Widget::TextureResType::PLIST), 10001))) {
            giftDoubleButton->setTitleFontName(kBlack);
            SizeFit::fit(giftDoubleButton, 0.45f * shorter, 80.f);
            LobbyNodes::onEnded(giftDoubleButton, [this] { giftCollectDoubleClicked(); });
        }
        if ((giftVideoIcon = addTo(LobbyNodes::frameSprite("video_icon.png"), 10001)))
            SizeFit::fit(giftVideoIcon, 40.f, 40.f);
        const float hintSize = languageId == Localization::kGerman       ? 14.f
                               : languageId == Localization::kPortuguese ? 15.f
                                                                         : 17.f;
        giftDoubleHint = addTo(LobbyNodes::label(Localization::localize("EGWS_WATCH_AD_GET_CHIPS"), kBlack, hintSize,
                                                 eng::Color3B(255, 255, 191)),
                               10001);
        // Anchored at its top centre so that a wrapped hint grows downwards. Its place is 45 below
        // the button's centre, which is 5 below the edge of a button 80 high.
        giftDoubleHint->setAnchorPoint(eng::Vec2(0.5f, 1.f));
        giftDoubleHint->setName("lblDoubleHint");
    }
    if (languageId == Localization::kFrench) {
        giftTitleLabel->setScale(0.8f);
        giftCollectLabel->setScale(0.9f);
        if (giftDoubleLabel) giftDoubleLabel->setScale(0.9f);
    }

    // Created where the portrait layout puts them, the collect button still without width; the
    // layout pass that follows every opening slides them to their places.
    placeGiftPopup(W, H, false, false);
    if (giftCollectButton) giftCollectButton->setScaleX(0.f);
    if (!giftVideoAvailable) {
        giftAmountLabel->setPositionX(0.5f * W);
        if (giftSmallCoin) giftSmallCoin->setPositionX(0.65f * W);
    }
}

void MainMenuScene::placeGiftPopup(float W, float H, bool wide, bool animate) {
    // Lets callers run it without knowing whether a gift popup is open.
    if (!giftPopupLayer) return;
    const float shorter = W > H ? H : W;
    const eng::Director* director = eng::Director::getInstance();
    giftPopupLayer->setContentSize(director->getVisibleSize());
    giftPopupLayer->setPosition(director->getVisibleOrigin());
    if (giftShine) {
        giftShine->setContentSize(eng::Size(1.5f * W, 1.5f * W));
        giftShine->setPosition(0.5f * W, 0.65f * H);
    }
    for (const char* name : {"particles", "particlesTwo", "particlesThree"})
        LobbyNodes::place(giftPopupLayer->getChildByName(name), eng::Vec2(0.5f * W, 1.5f * H));
    // With animate the node slides, otherwise it is put in place at once. The first call, made
    // while the popup is being built, uses the direct way to set where the slide starts.
    auto size = [animate](eng::Node* node, float w, float h, eng::Vec2 at) {
        if (!node) return;
        if (animate) return SizeFit::slide(node, w, h, at, kSlide);
        SizeFit::fit(node, w, h);
        node->setPosition(at);
    };
    auto move = [animate](eng::Node* node, eng::Vec2 at) {
        if (node && animate)
            SizeFit::move(node, at, kSlide);
        else
            LobbyNodes::place(node, at);
    };

    const bool video = giftVideoAvailable;
    // Amounts and coins share one row, the buttons another. Landscape puts both rows lower to keep
    // clear of the large coin.
    const float row = wide ? 0.20f * H : 0.25f * H;
    const float buttons = wide ? 0.08f * H : 0.18f * H;
    size(giftLargeCoin, 200.f, 200.f, eng::Vec2(0.5f * W, 0.65f * H));
    LobbyNodes::place(giftTitleLabel, eng::Vec2(0.5f * W, wide ? 0.33f * H : 0.35f * H));
    LobbyNodes::place(giftAmountLabel, eng::Vec2(video ? 0.20f * W : (wide ? 0.45f : 0.43f) * W, row));
    size(giftSmallCoin, 30.f, 30.f, eng::Vec2((video ? (wide ? 0.30f : 0.35f) : (wide ? 0.57f : 0.62f)) * W, row));
    LobbyNodes::place(giftDoubleAmountLabel, eng::Vec2(0.70f * W, row));
    size(giftSecondSmallCoin, 30.f, 30.f, eng::Vec2((wide ? 0.80f : 0.85f) * W, row));
    // With a video, collect and double stand in two columns. For W = 720 in portrait they are
    // centred at 180 and 540, each 324 wide, which leaves a gap of 36. Without a video collect
    // takes the middle.
    const eng::Vec2 collectAt((video ? 0.25f : 0.5f) * W, buttons);
    size(giftCollectButton, 0.45f * shorter, 80.f, collectAt);
    move(giftCollectLabel, collectAt);
    const eng::Vec2 doubleAt(0.75f * W, buttons);
    size(giftDoubleButton, 0.45f * shorter, 80.f, doubleAt);
    move(giftDoubleLabel, doubleAt);
    // 37 in from the button's left edge: with W = 720 in portrait, 540 - 162 + 37 = 415.
    move(giftVideoIcon, eng::Vec2(doubleAt.x - 0.45f * shorter / 2.f + 37.f, doubleAt.y));
    LobbyNodes::place(giftDoubleHint, eng::Vec2(doubleAt.x, doubleAt.y - 45.f));
}

void MainMenuScene::closeGiftPopup() {
    // Removes the children together with the layer, which is why all the pointers below must be
    // cleared. Nothing is credited here; creditGift does that before it calls this method.
    if (giftPopupLayer) giftPopupLayer->removeFromParentAndCleanup(true);
    giftPopupLayer = nullptr;
    giftPopupOpen = false;
    giftTitleLabel = giftAmountLabel = giftDoubleAmountLabel = giftCollectLabel = giftDoubleLabel = nullptr;
    giftDoubleHint = nullptr;
    giftSmallCoin = giftSecondSmallCoin = giftShine = giftLargeCoin = giftVideoIcon = nullptr;
    giftCollectButton = giftDoubleButton = nullptr;
}

void MainMenuScene::creditGift() {
    // Read from the store, where ShowCoinGain put it; 10 is the amount if the key is missing.
    const int amount = store()->getIntegerForKey("increasecoin", 10);
    if (amount > 0) {
        settings->storeCoin(settings->coin + static_cast<double>(amount));
        if (eng::Label* chips = PlayerInfoLayer::coinLabel(this))
            chips->setString(moneyFormat::BytesToSize(settings->coin));
    }
    // Must come before Timer(1.f), which then takes the counting branch: 3600 becomes 3599, the
    // button dims and the collect text disappears, so the gift cannot be opened again.
    giftTimeLeft = kGiftPeriod;
    if (giftButton) {
        giftButton->stopAllActionsByTag(kBounceTag);
        giftButton->setScale(giftButtonScale.x);
    }
    Timer(1.f);
    // Closed before the layout pass, which would otherwise lay out the popup once more.
    closeGiftPopup();
    applicationHasNewRotation();
    // Records the new start of the hour, from which init and the return to the foreground get the
    // remaining time.
    timerOperations::startNow(store(), "");
    // Stored at once so that the countdown survives the process ending before the menu is left.
    store()->setIntegerForKey("time", static_cast<int>(giftTimeLeft));
}

void MainMenuScene::scheduleReminders() {
    // Each id is the delay in hours, the second number the same delay in seconds: 24 hours are
    // 86400 seconds.
    static const std::pair<int, int> reminders[] = {{1, 3600}, {24, 86400}, {48, 172800}, {72, 259200}, {168, 604800}};
    for (const auto& [id, delay] : reminders) {
        // Cancelling under the same id first makes a repeated call move the reminder back instead
        // of adding another.
        LocalNotification::cancel(id);
        LocalNotification::show(Localization::localize("DAILY_NOTIFICATION"), delay, id);
    }
}

void MainMenuScene::giftCollectClicked() {
    // creditGift closes the popup, so a second tap on the button ends here and cannot credit the
    // gift twice.
    if (!giftPopupLayer) return;
    SoundManager::playSound(SoundNames::GiftAccept);
    creditGift();
    // Starts the reminders over, so they count from this collection.
    if (settings->notificationsOn) scheduleReminders();
}

void MainMenuScene::giftCollectDoubleClicked() {
    if (!giftPopupLayer) return;
    SoundManager::playSound(SoundNames::Click);
    // The single amount is credited before the video is asked for, so a cancelled or unavailable
    // video costs the player nothing of the gift. The popup is closed by this call as well.
    creditGift();
    if (ThirdPartyManager::getInstance()->isRewardedAdAvailableNow()) {
        menuEvent("WATCHAD_COLLECTDOUBLE");
        // Set before the request, so that whatever the video reports is logged as the doubling and
        // not as the chip offer.
        rewardedPurpose = 2;
        showRewardedVideo();
    } else {
        menuEvent("WATCHAD_COLLECTDOUBLE_NOREWARDEDAD");
    }
    if (settings->notificationsOn) scheduleReminders();
}
