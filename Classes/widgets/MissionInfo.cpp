/*
 * Shows the current mission's number, progress, difficulty, goal and rules over a dimmed screen
 * and reports which button was pressed. openOn replaces an open panel, and initGUI lays the new
 * one out from the visible size before it joins the parent. The texts come from static helpers
 * that read Mission::current() and turn its numbers into localization keys, while number and
 * progress come from settings->missionIndex. A mission must therefore be current before the panel
 * is built.
 */
#include "widgets/MissionInfo.h"

#include <cmath>
#include <limits>
#include <utility>

#include "Common/Fonts.h"
#include "app/Localization.h"
#include "app/Settings.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "widgets/SizeFit.h"

namespace {

const eng::Color3B kHeading(100, 109, 149);
const eng::Color3B kPlate(175, 187, 231);

// The mission type is the index into this table, so the order must follow the type numbers: type 2
// gives MISSION_TYPE_WIN_GAME. The strings are lookup keys, so a spelling changed here must change
// in the localized texts too. A type outside 0 to 10 gives an empty key.
const char* goalKey(int type) {
    static const char* const keys[] = {
        "MISSION_TYPE_MAX_POINTS_TO_GET", "MISSION_TYPE_NO_SPADES_Q",        "MISSION_TYPE_WIN_GAME",
        "MISSION_TYPE_LEFT_HIGEST",       "MISSION_TYPE_RIGHT_HIGEST",       "MISSION_TYPE_OVER_HIGEST",
        "MISSION_TYPE_SHOOT_THE_MOON",    "MISSION_TYPE_ALL_OTHERS_MIN_POINTS", "MISSION_TYPE_GET_DIAMONDS_J",
        "MISSION_TYPE_DONT_LET_MOON_SHOOT", "MISSION_TYPE_GET_HEARS_ACE"};
    return type >= 0 && type <= 10 ? keys[type] : "";
}

// Null, unlike goalKey's empty string, is the signal for getParamTextYesNo to leave the rule out.
const char* valueKey(int value) {
    static const char* const keys[] = {"SWITCH_ON", "SWITCH_OFF", "OPT_GP_SHTCH_A_DESC", "OPT_GP_SHTCH_S_DESC"};
    return value >= 0 && value <= 3 ? keys[value] : nullptr;
}

eng::Sprite* addSprite(eng::Node* parent, eng::Sprite* sprite, const eng::Vec2& anchor, const eng::Vec2& at, float w,
                       float h) {
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    SizeFit::fit(sprite, w, h);
    parent->addChild(sprite);
    return sprite;
}

// A width is passed only for the goal and rules texts, which must keep to their column; the other
// labels use 0.
eng::Label* addLabel(eng::Node* parent, const std::string& text, float size, const eng::Color3B& color,
                     eng::TextHAlignment align, const eng::Vec2& anchor, const eng::Vec2& at, float width = 0.f) {
    eng::Label* label =
        eng::Label::createWithTTF(text, Fonts::kBlack, size, eng::Size(width, 0.f), align, eng::TextVAlignment::CENTER);
    label->setColor(color);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

}  // namespace

MissionInfo* MissionInfo::create() { return eng::NodeFactory::create<MissionInfo>(); }

MissionInfo* MissionInfo::openOn(eng::Node* parent, eng::Size size, bool withCancel,
                                 std::function<void(int)> onButton) {
    // The old panel goes first, so it is gone even when the new one cannot be made.
    parent->removeChildByName("missionToPlay", true);
    MissionInfo* panel = create();
    if (!panel) return nullptr;
    panel->setAnchorPoint(eng::Vec2::zero());
    panel->setPosition(eng::Vec2::zero());
    // The given size applies to this node alone; initGUI places its content by the visible size.
    panel->setContentSize(size);
    panel->initGUI(withCancel, std::move(onButton));
    // The name must stay the one removed above, or a second call would stack another panel on the
    // first.
    parent->addChild(panel, std::numeric_limits<int>::max(), "missionToPlay");
    return panel;
}

MissionInfo::~MissionInfo() = default;

bool MissionInfo::isWideScreen() {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    // Stricter than the test in MissionButtons: 768 x 1024 is wide there but not here, and a
    // square screen counts as portrait.
    return visible.width > visible.height;
}

float MissionInfo::progressWidth(int missionIndex, int count) {
    if (count <= 0) return 0.f;
    // The index counts from 0, so the mission being played is included: index 4 of 20 gives 5 / 20
    // * 157.5 = 39.375, cut to 39. The last mission gives 157, as the fraction is dropped there
    // too.
    return std::trunc(static_cast<float>(missionIndex + 1) / static_cast<float>(count) * 157.5f);
}

std::string MissionInfo::getMissionText() {
    const Mission* mission = Mission::current();
    std::string text = Localization::localize(goalKey(mission->type));
    const std::size_t at = text.find("@1");
    // The 2 is the length of "@1"; a goal text without that mark stays as it is.
    if (at != std::string::npos) text.replace(at, 2, std::to_string(mission->targetValue));
    return text;
}

std::string MissionInfo::getParamTextYesNo(Mission::enumMissionParamValue value, const std::string& key) {
    const char* valueText = valueKey(value);
    if (!valueText) return "";
    return Localization::localize(key) + " : " + Localization::localize(valueText) + "\n";
}

std::string MissionInfo::getParamText() {
    const Mission* m = Mission::current();
    std::string text = Localization::localize("HANDS_TO_PLAY") + " : " + std::to_string(m->handsToPlay) + "\n";
    // The order here is the order of the lines on the panel. Values are held as int and cast back
    // in the loop; one outside valueKey's range adds no line.
    const std::pair<int, const char*> lines[] = {
        {m->jackOfDiamondsParam, "OPT_GP_JOD"},    {m->queenOfSpadesParam, "OPT_GP_QOS_O"},
        {m->firstRoundHeartsParam, "OPT_FIRST_ROUND_HEARTS"}, {m->shootersChoiceParam, "OPT_GP_SHTCH"},
        {m->passCardsParam, "OPT_GP_PASS"},        {m->passRightParam, "OPT_GP_PASS_R_DESC"},
        {m->passLeftParam, "OPT_GP_PASS_L_DESC"},  {m->passOverParam, "OPT_GP_PASS_O_DESC"}};
    for (const auto& [value, key] : lines)
        text += getParamTextYesNo(static_cast<Mission::enumMissionParamValue>(value), key);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

void MissionInfo::initGUI(bool withCancel, std::function<void(int)> callback) {
    onButton = std::move(callback);
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const float W = visible.width;
    const float H = visible.height;
    const bool landscape = isWideScreen();
    // The background's box is 0.95 H high and centred, so its top is at 0.975 H: for H = 1000 it
    // spans 25 to 975.
    const float top = 0.975f * H;
    // The front's box starts at 0.095 W in both layouts, since in portrait 0.5 - 0.81 / 2 is also
    // 0.095. The text keeps 20 units from each side: for W = 1000 in portrait it runs from 115 to
    // 885.
    const float columnX = 0.095f * W + 20.f;
    const float columnWidth = (landscape ? 0.54f : 0.81f) * W - 40.f;
    // Has to equal the number of choices listed below, because the portrait layout reserves room
    // by it.
    const int count = withCancel ? 2 : 1;
    const Mission* mission = Mission::current();

    // A container as large as the screen lets the children below use screen positions, and makes
    // the touch test cover the whole screen.
    addBackdrop(100, visible);
    backgroundSprite = addSprite(panelNode, eng::Sprite::create("level_pop_up_bg.png"), eng::Vec2(0.5f, 0.5f),
                                 eng::Vec2(W / 2.f, H / 2.f), 0.9f * W, 0.95f * H);
    // Landscape puts the buttons to the right of the front; portrait puts them beneath it, taking
    // 95 units for each, 75 of button and 20 of gap. With H = 1000 and two buttons the front's box
    // ends at 235 and the upper button at 215.
    if (landscape)
        frontSprite = addSprite(panelNode, eng::Sprite::create("level_pop_up_front.png"), eng::Vec2(0.f, 1.f),
                                eng::Vec2(0.095f * W, 0.95f * H - 80.f), 0.54f * W, 0.925f * H - 100.f);
    else
        frontSprite = addSprite(panelNode, eng::Sprite::create("level_pop_up_front.png"), eng::Vec2(0.5f, 1.f),
                                eng::Vec2(W / 2.f, 0.95f * H - 80.f), 0.81f * W,
                                0.925f * H - 100.f - 95.f * static_cast<float>(count));
    levelLabel = addLabel(panelNode, Localization::localize("LEVEL"), 24.f, kPlate, eng::TextHAlignment::CENTER,
                          eng::Vec2(0.5f, 1.f), eng::Vec2(W / 2.f, top - 5.f));
    levelPlateSprite = addSprite(panelNode, eng::Sprite::create("game_level_bg.png"), eng::Vec2(0.5f, 1.f),
                                 eng::Vec2(W / 2.f, top - 35.f), 117.5f, 35.f);
    missionNumberLabel = addLabel(panelNode, std::to_string(settings->missionIndex + 1), 24.f, kPlate,
                                  eng::TextHAlignment::CENTER, eng::Vec2(0.5f, 0.5f), eng::Vec2(W / 2.f, top - 52.5f));
    // Half of 157.5 left of the centre. Back and fill are both anchored at this left end, so the
    // fill grows rightwards; progressWidth uses the same full width.
    const eng::Vec2 barAt(W / 2.f - 78.75f, top - 82.f);
    progressBackSprite = addSprite(panelNode, eng::Sprite::createWithSpriteFrameName("xp_progress_bg.png"),
                                   eng::Vec2(0.f, 0.5f), barAt, 157.5f, 10.f);
    progressFillSprite = addSprite(panelNode, eng::Sprite::createWithSpriteFrameName("xp_progress_green.png"),
                                   eng::Vec2(0.f, 0.5f), barAt,
                                   progressWidth(settings->missionIndex, static_cast<int>(missions.size())), 10.f);
    for (int k = 0; k < 3; ++k) {
        // The first icon is lit even for difficulty 0; difficulty 2 lights two.
        const bool lit = k == 0 || k < mission->difficulty;
        difficultyIcons[static_cast<std::size_t>(k)] =
            addSprite(panelNode, eng::Sprite::create(lit ? "game_level_on.png" : "game_level_off.png"),
                      eng::Vec2(0.5f, 1.f), eng::Vec2(0.05f * W + 30.f + 39.2f * static_cast<float>(k), top - 35.f),
                      0.4f * 48.f, 0.4f * 46.f);
    }

    struct Choice {
        const char* image;
        const char* key;
        eng::Color3B color;
    };
    std::vector<Choice> choices;
    if (withCancel) choices.push_back({"discard.png", "BT_CANCEL", eng::Color3B(96, 34, 8)});
    choices.push_back({"continue.png", "BT_PLAY", eng::Color3B(20, 94, 12)});
    for (std::size_t i = 0; i < choices.size(); ++i) {
        auto* button = eng::ui::Button::create(choices[i].image, choices[i].image, choices[i].image);
        button->setTitleFontName(Fonts::kBlack);
        button->setTitleFontSize(36.f);
        button->setTitleText(Localization::localize(choices[i].key));
        button->setTitleColor(choices[i].color);
        button->setAnchorPoint(eng::Vec2(0.5f, 0.f));
        const float fi = static_cast<float>(i);
        // The first choice is the lowest, so CANCEL, when present, lies under PLAY.
        button->setPosition(landscape ? 0.7925f * W : W / 2.f, 0.025f * H + 20.f * (fi + 1.f) + 75.f * fi);
        SizeFit::fit(button, (landscape ? 0.252f : 0.63f) * W, 75.f);
        panelNode->addChild(button);
        listButton(button);
    }

    missionHeadingLabel = addLabel(panelNode, Localization::localize("MISSION"), 30.f, kHeading,
                                   eng::TextHAlignment::LEFT, eng::Vec2(0.f, 1.f), eng::Vec2(columnX, 0.95f * H - 100.f));
    goalTextLabel = addLabel(panelNode, getMissionText(), 18.f, eng::Color3B::WHITE, eng::TextHAlignment::LEFT,
                             eng::Vec2(0.f, 1.f), eng::Vec2(columnX, 0.95f * H - 150.f), columnWidth);
    // Follows the measured goal text, so a longer goal pushes the rules down. With H = 1000 and a
    // goal 40 high, the goal ends at 760 and this heading starts at 690.
    const float settingsY = 0.95f * H - 150.f - goalTextLabel->getContentSize().height - 70.f;
    settingsHeadingLabel = addLabel(panelNode, Localization::localize("OPT_SETTINGS"), 30.f, kHeading,
                                    eng::TextHAlignment::LEFT, eng::Vec2(0.f, 1.f), eng::Vec2(columnX, settingsY));
    paramTextLabel = addLabel(panelNode, getParamText(), 18.f, eng::Color3B::WHITE, eng::TextHAlignment::LEFT,
                              eng::Vec2(0.f, 1.f), eng::Vec2(columnX, settingsY - 50.f), columnWidth);
    handleTouches();
}

// The index alone does not name the button: 0 is CANCEL on a panel built withCancel, but PLAY on
// one without.
void MissionInfo::buttonClicked(eng::Ref* /*source*/, int index) { callOnce(onButton, "MissionInfo", index); }
