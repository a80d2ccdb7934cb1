/*
 * Builds the end-of-match score table from the record: showScore makes a black layer with a title,
 * a header band, headings, four player boxes carrying the match totals, and a scrolling list of
 * running totals. The static helpers use no member of the record, so another table can draw with
 * them. Headings, rows and boxes all take their x from columnCentre, which keeps them lined up.
 * boxWidth and boxHeight are shared state: setPlayerBoxesSizeVariables sets them, and addPlayerBox
 * then lays its parts out from boxWidth.
 */
#include "widgets/ScoreLayer.h"

#include <cmath>

#include "Common/Fonts.h"
#include "app/Localization.h"
#include "app/Settings.h"
#include "engine/core/Director.h"
#include "engine/scene/LayerGradient.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "widgets/PlayerInfoLayer.h"
#include "widgets/ScreenKit.h"
#include "widgets/SizeFit.h"

namespace {

// Columns 1 to 4 show the human first, then seats 0, 1 and 2.
constexpr int kColumnSeats[4] = {3, 0, 1, 2};

}  // namespace

// The name is what the label can be looked up by in its parent, so callers that add several labels
// to one parent pass distinct names. The parent must not be null.
eng::Label* ScoreLayer::addText(eng::Node* parent, const std::string& text, const char* font, float size,
                                eng::Color3B color, const std::string& name, eng::Vec2 at, int z) {
    eng::Label* label = ScreenKit::label(text, font, size, color, eng::TextHAlignment::CENTER, eng::TextVAlignment::TOP);
    label->setPosition(at);
    parent->addChild(label, z, name);
    return label;
}

void ScoreLayer::layPlayerBoxes(eng::Size boxSize, eng::Node* parent, const std::array<eng::Label*, 4>& labels,
                                const std::array<eng::Node*, 4>& boxes, bool relayout,
                                const std::function<void(eng::Node* box, eng::Label* scoreLabel, int seat)>& addBox) {
    // Boxes are reset to the origin and made fully transparent, so the caller has to position them
    // afterwards and raise their opacity when they are to appear. A null entry is skipped.
    for (eng::Node* box : boxes) {
        if (!box) continue;
        box->setContentSize(boxSize);
        box->setPosition(eng::Vec2::zero());
        box->setOpacity(0);
    }
    // A box without a score label stays empty, yet it is still sized above and added to the parent
    // below.
    for (int seat = 0; seat < 4; ++seat)
        if (labels[seat] && boxes[seat]) addBox(boxes[seat], labels[seat], seat);
    // On a second layout the boxes already have a parent, so adding them again is left out.
    if (relayout) return;
    for (eng::Node* box : boxes)
        if (box) parent->addChild(box);
}

std::string ScoreLayer::moonShotText() {
    std::string text = Localization::localize("MOON_SHOT");
    // A text without a line break comes back unchanged, and a second break would stay in place.
    if (const auto at = text.find('\n'); at != std::string::npos) text.replace(at, 1, " ");
    return text;
}

std::array<int, 4> ScoreLayer::totals() const {
    std::array<int, 4> sum{};
    // A deal with fewer than four entries adds nothing for the seats it lacks, and entries past
    // the fourth are ignored. With no deals all four totals are 0.
    for (const std::vector<int>& deal : handHistory)
        for (std::size_t seat = 0; seat < 4 && seat < deal.size(); ++seat) sum[seat] += deal[seat];
    return sum;
}

eng::Node* ScoreLayer::showScore(bool landscape) {
    eng::Director* director = eng::Director::getInstance();
    const eng::Size size = director->getVisibleSize();
    const eng::Vec2 o = director->getVisibleOrigin();
    const float w = size.width, h = size.height;
    const float window = director->getWinSize().width;
    // In landscape everything from the header band down is lowered by a tenth of the difference
    // between width and height: 1280 x 720 gives 56. The title moves by only 0.3 of that, and
    // portrait uses 0.
    const float s = landscape ? std::trunc(std::fabs(0.1f * (h - w))) : 0.f;
    auto column = [w](int i) { return columnCentre(i, w); };

    eng::LayerGradient* layer = eng::LayerGradient::create(eng::Color4B(0, 0, 0, 255), eng::Color4B(0, 0, 0, 255));
    layer->setContentSize(size);
    layer->setPosition(o);

    eng::Label* title = addText(layer, Localization::localize("BT_SCORE"), Fonts::kBlack, 45, eng::Color3B(207, 109, 28),
                                "lblScore", eng::Vec2(o.x + 0.5f * w, o.y + 0.95f * h - 0.3f * s), 12);
    title->setAlignment(eng::TextHAlignment::CENTER, eng::TextVAlignment::TOP);

    eng::Sprite* band = eng::Sprite::createWithSpriteFrameName("table_score_panel_1.png");
    band->setPosition(o.x + 0.5f * w, o.y + 0.8f * h - s);
    SizeFit::fit(band, w, 150.f);
    layer->addChild(band, 12, "scoreHeaderPanel");

    eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName("round_icon.png");
    icon->setPosition(o.x + 0.08f * w, o.y + 0.79f * h - s);
    SizeFit::fit(icon, 80.f, 45.f);
    layer->addChild(icon, 12, "imgRound");

    eng::ui::ListView* list = eng::ui::ListView::create();
    list->setTouchEnabled(true);
    list->setBounceEnabled(true);
    // The height equals the y of the top edge set below, so the list reaches down to y = 0 in the
    // layer's coordinates whatever the shift s is.
    list->setContentSize(eng::Size(w + o.x, h + o.y - (0.2f * h + 80.f) - s));
    list->setAnchorPoint(eng::Vec2(0.f, 1.f));
    list->setPosition(eng::Vec2(o.x, o.y + 0.8f * h - 80.f - s));
    layer->addChild(list, 0, "listView");

    addHeadings(layer, players, o.x, o.y + 0.85f * h - s + s / 1.5f, w);

    // The boxes show the same sums that the last row of the list ends on, since both add up
    // handHistory.
    const std::array<int, 4> sums = totals();
    std::array<eng::Label*, 4> totalLabels{};
    for (int seat = 0; seat < 4; ++seat)
        totalLabels[static_cast<std::size_t>(seat)] =
            eng::Label::createWithTTF(std::to_string(sums[static_cast<std::size_t>(seat)]), Fonts::kBlack, 20);
    std::array<eng::Node*, 4> boxes{};
    for (int k = 0; k < 4; ++k) {
        boxes[static_cast<std::size_t>(k)] = eng::Sprite::create();
        boxes[static_cast<std::size_t>(k)]->setName("layerBoxP" + std::to_string(k + 1));
    }
    // The boxes are built in the compact portrait form even when the screen is landscape, because
    // they must fit under narrow columns: 90 wide and 170 - 40 = 130 high with the default sizes.
    createPlayerBoxes(size, layer, false, totalLabels[0], totalLabels[1], totalLabels[2], totalLabels[3], boxes[0],
                      boxes[1], boxes[2], boxes[3], false, true, false);
    const float boxScale = boxes[3]->getScale() * 0.95f;
    // This is the inverse of kColumnSeats: seat 0 stands in column 2 there, and the human, seat 3,
    // in column 1. Changing one without the other would put pictures over the wrong totals.
    const int boxColumn[4] = {2, 3, 4, 1};  // seats 0, 1, 2 and the human
    for (int k = 0; k < 4; ++k) {
        eng::Node* box = boxes[static_cast<std::size_t>(k)];
        box->setScale(boxScale);
        box->setPosition(column(boxColumn[k]), o.y + 0.79f * h - s);
        // The boxes share the band's z order of 12 and are added after it, so they are drawn over
        // it.
        box->setLocalZOrder(12);
    }
    // createPlayerBoxes has just set the shared sizes for portrait; this sets them again for the
    // real orientation, so later readers of boxWidth and boxHeight get matching values.
    setPlayerBoxesSizeVariables(landscape);

    fillRows(list, handHistory, moonShooters, w, window);
    return layer;
}

float ScoreLayer::columnCentre(int column, float visibleWidth) {
    // Column and gap widths scale from a design width of 1061, where a column is 200 and a gap 15.
    // At that width column 0 is centred at 100, column 1 at 15 + 300 = 315 and column 4 at 60 +
    // 900 = 960.
    const float c = 200.f * visibleWidth / 1061.f, g = 15.f * visibleWidth / 1061.f;
    return static_cast<float>(column) * g + (static_cast<float>(column) + 0.5f) * c;
}

void ScoreLayer::addHeadings(eng::Node* layer, const std::array<std::string, 4>& names, float x0, float y,
                             float visibleWidth) {
    // The headings stand on the header band, so they are drawn after it.
    addText(layer, Localization::localize("ROUND"), Fonts::kRegular, 20, eng::Color3B::WHITE, "l0",
            eng::Vec2(x0 + columnCentre(0, visibleWidth), y), 12);
    // The names array is indexed by seat, so kColumnSeats turns each screen column into the seat
    // it shows.
    for (int k = 0; k < 4; ++k)
        addText(layer, names[static_cast<std::size_t>(kColumnSeats[k])], Fonts::kRegular, 20, eng::Color3B::WHITE,
                "l" + std::to_string(k + 1), eng::Vec2(x0 + columnCentre(k + 1, visibleWidth), y), 12);
}

// Columns are spread over visibleWidth while each row and its background span rowWidth, which
// showScore passes as the whole window's width.
void ScoreLayer::fillRows(eng::ui::ListView* list, const std::vector<std::vector<int>>& history,
                          const std::vector<int>& moonShooters, float visibleWidth, float rowWidth) {
    auto column = [visibleWidth](int i) { return columnCentre(i, visibleWidth); };
    eng::ui::Layout* spacer = eng::ui::Layout::create();
    spacer->setName("default_item");
    spacer->setTouchEnabled(true);
    spacer->setContentSize(eng::Size(rowWidth, 160.f));
    // Both spacers go in before any row. Each row is then inserted at its own deal index, which
    // pushes the spacers along, so they end up after the last deal.
    list->setItemModel(spacer);
    list->pushBackDefaultItem();
    list->insertCustomItem(spacer, 0);

    std::array<int, 4> running{};
    for (std::size_t n = 0; n < history.size(); ++n) {
        const std::string id = std::to_string(n);
        // The sums carry over from row to row. Deals {5, 8, 13, 0} and {0, 26, 0, 0} give a second
        // row that reads 0, 5, 34, 13, the human first.
        for (std::size_t seat = 0; seat < 4 && seat < history[n].size(); ++seat) running[seat] += history[n][seat];
        eng::ui::Layout* row = eng::ui::Layout::create();
        row->setName("custom_item" + id);
        row->setContentSize(eng::Size(rowWidth, 100.f));
        const bool even = n % 2 == 0;
        eng::Sprite* back =
            eng::Sprite::createWithSpriteFrameName(even ? "table_score_panel_2.png" : "table_score_panel_3.png");
        back->setAnchorPoint(eng::Vec2(0.f, 1.f));
        back->setPosition(0.f, 100.f);
        SizeFit::fit(back, rowWidth, 100.f);
        row->addChild(back, 0, (even ? "rowPanel1" : "rowPanel2") + id);
        // The shown deal number counts from 1, while node names use the index from 0.
        addText(row, std::to_string(n + 1), Fonts::kRegular, 32, eng::Color3B::WHITE, "l0" + id, eng::Vec2(column(0), 50.f));
        for (int k = 0; k < 4; ++k) {
            const int seat = kColumnSeats[k];
            addText(row, std::to_string(running[static_cast<std::size_t>(seat)]), Fonts::kRegular, 30,
                    seat == 3 ? eng::Color3B(89, 182, 223) : eng::Color3B(249, 108, 142), "l" + std::to_string(k + 1) + id,
                    eng::Vec2(column(k + 1), 50.f));
        }
        // An entry of -1 means nobody shot the moon in that deal, and a list shorter than the
        // history leaves the remaining deals unmarked.
        if (n < moonShooters.size() && moonShooters[n] != -1) {
            const int shooter = moonShooters[n];
            // Seat 3 maps to column 1 and seats 0 to 2 to columns 2 to 4, so shooter 1 is marked
            // in column 3. Any other value falls back to the deal number's column.
            const int col = shooter == 3 ? 1 : shooter >= 0 && shooter <= 2 ? shooter + 2 : 0;
            addText(row, moonShotText(), Fonts::kRegular, 14, eng::Color3B::WHITE, "lblmoonS" + id, eng::Vec2(column(col), 15.f));
        }
        list->insertCustomItem(row, static_cast<int>(n));
    }
    list->setGravity(eng::ui::ListView::Gravity::CENTER_VERTICAL);
    list->setItemsMargin(2.f);
    // Gravity and margin are applied and the layout is forced before the jump, so that it goes by
    // the rows' final positions.
    list->forceDoLayout();
    // Without deals the index would be -1, so there is no jump.
    if (!history.empty())
        list->jumpToItem(static_cast<int>(history.size()) - 1, eng::Vec2(1.f, 0.f), eng::Vec2(1.f, 0.f));
}

void ScoreLayer::setPlayerBoxesSizeVariables(bool landscape) {
    // With the default short side of 90 a box is 180 x 90 in landscape and 90 x 170 in portrait.
    boxWidth = landscape ? 180.f : boxShortSide;
    boxHeight = landscape ? boxShortSide : 170.f;
}

void ScoreLayer::createPlayerBoxes(eng::Size size, eng::Node* parent, bool, eng::Label* score0, eng::Label* score1,
                                   eng::Label* score2, eng::Label* score3, eng::Node* box0, eng::Node* box1,
                                   eng::Node* box2, eng::Node* box3, bool landscape, bool compact, bool relayout) {
    setPlayerBoxesSizeVariables(landscape);
    // The compact form takes 40 off the height only; the sizes must be set first, as on the line
    // above.
    const eng::Size boxSize(boxWidth, compact ? boxHeight - 40.f : boxHeight);
    layPlayerBoxes(boxSize, parent, {score0, score1, score2, score3}, {box0, box1, box2, box3}, relayout,
                   [&](eng::Node* box, eng::Label* scoreLabel, int seat) {
                       addPlayerBox(box, size, scoreLabel, seat, landscape, compact, relayout);
                   });
}

void ScoreLayer::addPlayerBox(eng::Node* box, eng::Size, eng::Label* scoreLabel, int seat, bool, bool, bool) {
    const float b = boxWidth;
    const bool human = seat == 3;
    eng::Sprite* frame = eng::Sprite::createWithSpriteFrameName(
        human ? "frame_" + std::to_string(settings->frameIndex) + ".png" : "profile-icon_.png");
    frame->setAnchorPoint(eng::Vec2(0.5f, 0.f));
    // The frame starts at half the score plate's height, so with a plate of 40 the plate covers
    // its lowest 20 units.
    frame->setPosition(b / 2.f, scorePanelHeight / 2.f);
    SizeFit::fit(frame, b, b);
    // The human's frame is drawn over the avatar, while for the other seats the avatar lies over
    // the frame. Plate and score come on top in both cases.
    box->addChild(frame, human ? 2 : 1, "pbx_imgProfileBackground");

    // This is the frame's size after fitting, so it has to be read after the call to fit; the
    // avatar is sized and centred from it.
    const eng::Size shown(frame->getContentSize().width * frame->getScaleX(),
                          frame->getContentSize().height * frame->getScaleY());
    const std::size_t pictureSlot = static_cast<std::size_t>(seat);
    // A seat without a stored picture index uses picture 0, and an index outside the avatar list
    // does so too, which keeps the array access in range.
    const int picture = pictureSlot < botPictureIndexes.size() ? botPictureIndexes[pictureSlot] : 0;
    const std::string file =
        human ? settings->profileImageFile
              : Settings::avatarFiles()[static_cast<std::size_t>(picture >= 0 && picture < Settings::kAvatarCount ? picture : 0)];
    eng::Node* avatar = PlayerInfoLayer::createProfileImage(shown, file, "pbx_sprite", false);
    avatar->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // The avatar is centred on the frame and then moved by the picture's own offset: for a frame
    // 90 high that is 20 + 45 = 65 plus the offset.
    avatar->setPosition(b / 2.f, scorePanelHeight / 2.f + shown.height / 2.f +
                                     PlayerInfoLayer::getProfileImageBottomOffset(shown.height));
    box->addChild(avatar, human ? 1 : 2);

    eng::Sprite* plate = eng::Sprite::createWithSpriteFrameName("profile_score.png");
    plate->setAnchorPoint(eng::Vec2(0.5f, 0.f));
    plate->setPosition(b / 2.f, 0.f);
    SizeFit::fit(plate, scorePanelWidth, scorePanelHeight);
    box->addChild(plate, 3, "pbx_imgScore");

    scoreLabel->setColor(eng::Color3B::WHITE);
    scoreLabel->setAlignment(eng::TextHAlignment::CENTER);
    scoreLabel->setAnchorPoint(eng::Vec2(0.5f, 0.f));
    scoreLabel->setPosition(b / 2.f, scorePanelHeight / 4.f);
    box->addChild(scoreLabel, 4);
}
