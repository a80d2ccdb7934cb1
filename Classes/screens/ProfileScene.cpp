/*
 * Shows the player's name, avatar and match statistics, and saves changes as they are made. init
 * measures the window, lets CreateUI make the nodes, starts listening for input and calls
 * drawLayout, which runs again after a turn. Edits go from txtChange and
 * pickerViewProfileIndexChanged to ProfileEditing, so leaving needs no saving step. The back
 * button and the back key both end in goBack, which picks the exit from the value stored by the
 * screen that opened this one.
 */
#include "screens/ProfileScene.h"

#include <cmath>
#include <string>

#include "Common/Fonts.h"
#include "app/Localization.h"
#include "app/ScreenScene.h"
#include "app/Settings.h"
#include "app/SoundManager.h"
#include "app/SpriteSheets.h"
#include "app/ThirdPartyManager.h"
#include "engine/core/Director.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "screens/ScreenBackground.h"
#include "widgets/ScreenInput.h"
#include "widgets/PlayerInfoLayer.h"
#include "widgets/ScreenKit.h"
#include "widgets/SizeFit.h"

namespace {

constexpr float kGlide = 0.2f;
const eng::Color3B kTitle(251, 196, 157);
const eng::Color3B kCaption(229, 175, 137);
const eng::Color3B kHead(229, 221, 208);

// In the order of settings->bandStats: the index of a key is also the index of its row of figures.
const char* const kBandKeys[] = {"MM_BEGINNER", "MM_INTERMEDIATE", "MM_ADVANCED", "MM_EXPERT"};
// In the order of kColumnX and of the value columns. The keys serve as the node names of the heads
// too.
const char* const kColumnKeys[] = {"WINS", "LOSTS", "MOON_SHOT", "TOTAL_POINTS"};
// Percent of the visible width or height: the grid's columns, rows and lines.
constexpr float kColumnX[] = {40.f, 58.f, 75.f, 92.f};
constexpr float kRowY[] = {35.f, 25.f, 15.f, 5.f};
// Each line lies 5 percent above the text row of the same index, so the line at 40 tops the row at
// 35.
constexpr float kRowLineY[] = {40.f, 30.f, 20.f, 10.f};
// Each line separates a column from its left neighbour: 49 lies midway between the columns at 40
// and 58, and 30 divides the band names at 15 from the first column.
constexpr float kColumnLineX[] = {30.f, 49.f, 67.f, 82.f};

// The layout's places: a percentage is measured from the visible origin.
struct Frame {
    float ox, oy, w, h;
    float x(float percent) const { return ox + w * percent / 100.f; }
    // Heights count upward from the lower edge. With an origin of 20 and a height of 1000, y(35)
    // is 370 and y(100) equals top().
    float y(float percent) const { return oy + h * percent / 100.f; }
    float top() const { return oy + h; }
    float right() const { return ox + w; }
    float cx() const { return ox + w / 2.f; }
};

eng::Sprite* frameSprite(const char* frame) { return eng::Sprite::createWithSpriteFrameName(frame); }

// In landscape a two-line head reads on one line: its first break becomes a space.
std::string oneLine(const std::string& text) {
    std::string line = text;
    // Only the first break is replaced; text without one comes back unchanged.
    if (auto at = line.find('\n'); at != std::string::npos) line[at] = ' ';
    return line;
}

}  // namespace

eng::Scene* ProfileScene::createScene() { return ScreenScene::withLayer(create()); }

ProfileScene* ProfileScene::create() { return eng::NodeFactory::create<ProfileScene>(); }

bool ProfileScene::init() {
    setName("ProfileScene");
    ThirdPartyManager::getInstance()->logScreen("Profile Screen");
    eng::Director* director = eng::Director::getInstance();
    // The picker's width comes from the window at creation, also after later turns.
    setContentSize(director->getWinSize());
    visibleSize = director->getVisibleSize();
    visibleOrigin = director->getVisibleOrigin();
    landscape = visibleSize.width > visibleSize.height;
    // CreateUI reads the content size and the landscape flag, so both are set before it. The
    // listener below needs the back button that it makes.
    CreateUI(visibleSize, visibleOrigin);

    // At the back button's priority, so the picker and the name field (drawn above it) take
    // their own touches first.
    ScreenInput::listen(this, backButton);

    drawLayout(visibleSize, visibleOrigin);
    return true;
}

// Creates the nodes once and gives some of them a starting place. The labels made by anchoredLabel
// are left without a position until drawLayout runs.
void ProfileScene::CreateUI(eng::Size size, eng::Vec2 origin) {
    const Frame f{origin.x, origin.y, size.width, size.height};
    const eng::Vec2 middleLeft(0.f, 0.5f);
    // Every opener has loaded the sheet already, but a start straight onto this screen has not
    // (loading a loaded sheet does nothing).
    Operations::ImageFileAdd("profile.plist");

    background = ScreenBackground::create("PROFILESCENE_EVENT");
    if (background) {
        ScreenBackground::place(background, size, origin, false);
        addChild(background, 0);
    }

    backButton = frameSprite("back.png");
    backButton->setName("backButton");
    backButton->setPosition(f.x(0) + 60.f, f.top() - 60.f);
    SizeFit::fit(backButton, 70.f, 70.f);
    addChild(backButton, 0);

    // Comes from an image file of its own, not from a frame of the profile sheet like the back
    // button.
    achievementsButton = eng::Sprite::create("achievement_button.png");
    achievementsButton->setName("achievementsButton");
    achievementsButton->setPosition(f.right() - 60.f, f.top() - 60.f);
    SizeFit::fit(achievementsButton, 70.f, 70.f);
    addChild(achievementsButton, 0);
    achievementsButton->setVisible(false);

    titleLabel = ScreenKit::anchoredLabel(Localization::localize("PR_PROFILE"), 35.f, kTitle);
    titleLabel->setName("titleLabel");
    addChild(titleLabel, 0);

    // At creation this is the shorter side of the window: the height in landscape, the width in
    // portrait.
    avatarPicker = ProfileEditing::createAvatarPicker(landscape ? getContentSize().height : getContentSize().width);
    addChild(avatarPicker, 1);
    // The picker reports through pickerViewProfileIndexChanged, which stores the choice at once.
    avatarPicker->delegate = this;

    const int headerX = static_cast<int>(f.right() - 190.f);
    // No pointer to the player's nodes is kept. resize gets just this layer, here and in
    // drawLayout, so the nodes must have been created on it first.
    PlayerInfoLayer::createPlayerLayer(this, landscape, size, origin, settings->level, false, headerX,
                                       static_cast<int>(f.y(52.f)), false);
    PlayerInfoLayer::resize(this, landscape, size, origin, settings->experience, settings->level, false, headerX,
                            static_cast<int>(f.y(landscape ? 55.f : 52.f)), false, false);

    nameCaptionLabel = ScreenKit::anchoredLabel(Localization::localize("OPT_PR_PNAME"), 28.f, kCaption);
    nameCaptionLabel->setName("nameCaptionLabel");
    addChild(nameCaptionLabel, 0);

    namePanel = frameSprite("name_panel.png");
    namePanel->setName("namePanel");
    namePanel->setOpacity(100);
    namePanel->setPosition(f.cx(), f.top() - 365.f);
    SizeFit::fit(namePanel, 300.f, 70.f);
    addChild(namePanel, 0);

    nameField = ProfileEditing::createNameField();
    // The field is a child of this layer, and its listener captures the layer to reach txtChange.
    nameField->addEventListener([this](eng::Ref* source, eng::ui::TextField::EventType type) { txtChange(source, type); });
    addChild(nameField, 0);

    statisticsLabel = ScreenKit::anchoredLabel(Localization::localize("STATISTICS"), 30.f, kTitle, middleLeft);
    statisticsLabel->setName("statisticsLabel");
    addChild(statisticsLabel, 0);

    statisticsPanel = frameSprite("statistic_panel.png");
    statisticsPanel->setName("statisticsPanel");
    statisticsPanel->setPosition(f.cx(), f.y(44.f));
    SizeFit::fit(statisticsPanel, f.w, f.h / 12.f);
    addChild(statisticsPanel, 0);

    for (int b = 0; b < kBands; ++b) {
        bandLabels[b] = ScreenKit::anchoredLabel(Localization::localize(kBandKeys[b]), 23.f, kTitle);
        bandLabels[b]->setName(std::string("band") + std::to_string(b));
        addChild(bandLabels[b], 0);
    }
    numberSignLabel = ScreenKit::anchoredLabel("#", 35.f, kHead, eng::Vec2(0.5f, 0.5f), Fonts::kRegular);
    numberSignLabel->setName("numberSignLabel");
    addChild(numberSignLabel, 0);
    for (int c = 0; c < kBands; ++c) {
        columnLabels[c] = ScreenKit::anchoredLabel(Localization::localize(kColumnKeys[c]), 23.f, kHead);
        columnLabels[c]->setName(kColumnKeys[c]);
        addChild(columnLabels[c], 0);
    }
    // The lines start where the first layout puts them: only the panel and buttons glide in.
    for (int i = 0; i < kBands; ++i) {
        rowLines[i] = frameSprite("statistic_panel_line_1.png");
        rowLines[i]->setPosition(f.cx(), f.y(kRowLineY[i]));
        SizeFit::fit(rowLines[i], f.w, 3.f);
        addChild(rowLines[i], 0);
    }
    for (int i = 0; i < kBands; ++i) {
        columnLines[i] = frameSprite("statistic_panel_line_2.png");
        // Half the height tall and centred at 23 percent, the lines run from 2 percent below the
        // lower edge up to 48, past the heads at 45.
        columnLines[i]->setPosition(f.x(kColumnLineX[i]), f.y(23.f));
        SizeFit::fit(columnLines[i], 3.f, f.h / 2.f);
        addChild(columnLines[i], 0);
    }

    // Read once: a match cannot end while the profile is open.
    auto cell = [this](std::array<eng::Label*, kBands>& column, const char* name, int band, int value) {
        // The node's name joins the column and the band, so "wins2" is the number of wins in the
        // third band.
        column[band] = ScreenKit::anchoredLabel(std::to_string(value), 23.f, kCaption);
        column[band]->setName(std::string(name) + std::to_string(band));
        addChild(column[band], 0);
    };
    const auto& stats = settings->bandStats;
    // Wins are not stored but derived: 12 games with 5 lost show 7.
    for (int b = 0; b < kBands; ++b) cell(winValueLabels, "wins", b, stats[b].games - stats[b].losts);
    for (int b = 0; b < kBands; ++b) cell(lostValueLabels, "losts", b, stats[b].losts);
    for (int b = 0; b < kBands; ++b) cell(moonShotValueLabels, "moonShots", b, stats[b].moonShots);
    for (int b = 0; b < kBands; ++b) cell(totalPointsValueLabels, "totalPoints", b, stats[b].gainedTotalPoints);

    // French heads are longer than the columns.
    if (Localization::getLanguageCode() == Localization::kFrench)
        for (eng::Label* head : columnLabels) head->setScale(0.75f);
}

// Uses the nodes made by CreateUI and creates none, so it can run again for each new size. Labels
// jump to their places, while the buttons, panels and lines glide there.
void ProfileScene::drawLayout(eng::Size size, eng::Vec2 origin) {
    const Frame f{origin.x, origin.y, size.width, size.height};
    landscape = size.width > size.height;
    const float buttonsY = landscape ? f.top() - 37.f : f.top() - 60.f;
    const float nameX = landscape ? f.x(80.f) : f.cx();

    ScreenBackground::place(background, size, origin, true);
    SizeFit::slide(backButton, 70.f, 70.f, eng::Vec2(f.ox + 60.f, buttonsY), kGlide);
    SizeFit::slide(achievementsButton, 70.f, 70.f, eng::Vec2(f.right() - 60.f, buttonsY), kGlide);

    titleLabel->setPosition(f.cx(), landscape ? f.top() - 30.f : f.top() - 60.f);
    avatarPicker->setAnchorPoint(eng::Vec2::zero());
    avatarPicker->setPosition(0.f, landscape ? f.top() - 235.f : f.top() - 260.f);
    // The content size still dates from the opening of the screen. Opened at 600 by 1000, the
    // picker is 600 wide in portrait and becomes 1000 wide after a turn to landscape. Its height
    // is kept.
    avatarPicker->setContentSize(
        eng::Size(landscape ? getContentSize().height : getContentSize().width, avatarPicker->getContentSize().height));

    nameCaptionLabel->setPosition(nameX, landscape ? f.top() - 100.f : f.top() - 310.f);
    const float nameY = landscape ? f.top() - 155.f : f.top() - 365.f;
    SizeFit::slide(namePanel, 300.f, 70.f, eng::Vec2(nameX, nameY), kGlide);
    nameField->setPosition(nameX, nameY);

    statisticsLabel->setPosition(f.ox + 10.f, f.y(52.f));
    PlayerInfoLayer::resize(this, landscape, size, origin, settings->experience, settings->level, false,
                            static_cast<int>(f.right() - 190.f), static_cast<int>(f.y(landscape ? 55.f : 52.f)), false,
                            true);

    // The extra height is matched by half as much upward shift, so the lower edge stays in place.
    // In portrait with a height of 1200 and the origin at zero, the panel is 112 tall around 534
    // and ends at 478, just as a panel of 100 around 528 would.
    SizeFit::slide(statisticsPanel, f.w, f.h / 12.f + (landscape ? 8.f : 12.f),
                   eng::Vec2(f.cx(), f.y(44.f) + (landscape ? 4.f : 6.f)), kGlide);
    for (int b = 0; b < kBands; ++b) bandLabels[b]->setPosition(f.x(15.f), f.y(kRowY[b]));
    numberSignLabel->setPosition(f.x(15.f), f.y(45.f));

    for (int c = 0; c < kBands; ++c) {
        // Taken from the localization each time and not from the label, whose break may already
        // have been replaced in landscape. Returning to portrait thus brings back the two-line
        // head.
        const std::string text = Localization::localize(kColumnKeys[c]);
        if (!landscape)
            columnLabels[c]->setString(text);
        else if (text.find('\n') != std::string::npos)
            columnLabels[c]->setString(oneLine(text));
        columnLabels[c]->setPosition(f.x(kColumnX[c]), f.y(45.f));
    }

    for (int i = 0; i < kBands; ++i) {
        SizeFit::slide(rowLines[i], f.w, 3.f, eng::Vec2(f.cx(), f.y(kRowLineY[i])), kGlide);
        SizeFit::slide(columnLines[i], 3.f, f.h / 2.f, eng::Vec2(f.x(kColumnLineX[i]), f.y(23.f)), kGlide);
    }
    for (int b = 0; b < kBands; ++b) {
        // The four figures of a band share the height of its name, so a row stays level across the
        // grid.
        const float y = f.y(kRowY[b]);
        winValueLabels[b]->setPosition(f.x(kColumnX[0]), y);
        lostValueLabels[b]->setPosition(f.x(kColumnX[1]), y);
        moonShotValueLabels[b]->setPosition(f.x(kColumnX[2]), y);
        totalPointsValueLabels[b]->setPosition(f.x(kColumnX[3]), y);
    }
}

// Passes on the new visible size but leaves the content size alone, because drawLayout takes the
// picker's width from it.
void ProfileScene::applicationHasNewRotation() {
    eng::Director* director = eng::Director::getInstance();
    drawLayout(director->getVisibleSize(), director->getVisibleOrigin());
}

bool ProfileScene::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void ProfileScene::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (ScreenKit::hits(backButton, touch->getLocation())) {
        goBack();
    } else if (ScreenKit::hits(achievementsButton, touch->getLocation())) {
        // Hidden, yet its corner still answers.
        SoundManager::playSound(SoundNames::Click);
        ThirdPartyManager::getInstance()->showAchievements();
    }
}

void ProfileScene::onKeyReleased(int keyCode, eng::Event*) {
    if (keyCode == eng::KeyCode::BACK) goBack();
}

// The event's source is ignored, as nameField is the one field that reports here.
void ProfileScene::txtChange(eng::Ref*, eng::ui::TextField::EventType eventType) {
    ProfileEditing::nameFieldChanged(nameField, eventType);
}

// The picker's index goes on unchecked, because commitAvatar itself refuses one outside the avatar
// table.
void ProfileScene::pickerViewProfileIndexChanged(int, int selectedIndex) { ProfileEditing::commitAvatar(selectedIndex); }

// The four cases cover the whole enum, and returnTarget turns an unknown stored value into Stake,
// so the player does not get stuck here.
void ProfileScene::goBack() {
    switch (ProfileEditing::returnTarget("profileScreen")) {
        case ProfileEditing::ReturnTarget::Market: GoToMarketScene(); break;
        case ProfileEditing::ReturnTarget::Rooms: GoToGameRoomsScene(); break;
        case ProfileEditing::ReturnTarget::MainMenu: GoToMainMenuScene(); break;
        case ProfileEditing::ReturnTarget::Stake: GoToBetScene(); break;
    }
}

namespace {
// The common exit to the menu and the stake screen: a click, then the profile sheet is released
// before the target loads its own. The layer is still the running screen at that moment.
void leaveUnloading(eng::Node* layer, ProfileEditing::ReturnTarget target) {
    SoundManager::playSound(SoundNames::Click);
    Operations::ImageFileRemove("profile.plist", layer);
    ProfileEditing::open(target);
}
}  // namespace

void ProfileScene::GoToMainMenuScene() { leaveUnloading(this, ProfileEditing::ReturnTarget::MainMenu); }

void ProfileScene::GoToBetScene() { leaveUnloading(this, ProfileEditing::ReturnTarget::Stake); }

// Unlike the two exits above, this one and the market's play no click and leave the profile sheet
// loaded.
void ProfileScene::GoToGameRoomsScene() { ProfileEditing::open(ProfileEditing::ReturnTarget::Rooms); }

void ProfileScene::GoToMarketScene() { ProfileEditing::open(ProfileEditing::ReturnTarget::Market); }
