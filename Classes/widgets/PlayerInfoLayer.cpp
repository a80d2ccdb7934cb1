/*
 * Builds the player header out of loose sprites and labels and later moves them about. Creation
 * adds each part to the scene under a fixed name with provisional places; the layout call looks
 * the parts up by those names and gives them their final place and size, so creation has to come
 * first. Picture choice, chips and player name are read from the shared settings during creation,
 * while experience reaches the header through the layout call. Most coordinates hang on the level
 * badge, which moves right when the avatar is shown.
 */
#include "widgets/PlayerInfoLayer.h"

#include <algorithm>
#include <cmath>

#include "Common/Fonts.h"
#include "Common/moneyFormat.h"
#include "app/Experience.h"
#include "app/Settings.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "widgets/SizeFit.h"

namespace {

constexpr float kAvatarSide = 90.f;
constexpr float kBadgeSide = 70.f;
constexpr float kBarWidth = 190.f;
constexpr float kBarHeight = 46.5f;
constexpr float kCoinSide = 27.f;
constexpr float kLayoutDuration = 0.2f;

// The name given here is the handle by which the layout code finds the part again. A lookup that
// finds nothing is skipped there without a message, so a name must be changed in both places.
eng::Sprite* addSprite(eng::Node* scene, const std::string& frame, const std::string& name, int z,
                       const eng::Vec2& anchor, const eng::Vec2& position, float width, float height) {
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(frame);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    SizeFit::fit(sprite, width, height);
    scene->addChild(sprite, z, name);
    return sprite;
}

eng::Label* addLabel(eng::Node* scene, const std::string& text, float size, const eng::Color3B& color,
                     const std::string& name, int z, const eng::Vec2& anchor, const eng::Vec2& position) {
    eng::Label* label = eng::Label::createWithTTF(text, Fonts::kBlack, size, eng::Size::zero(), eng::TextHAlignment::CENTER,
                                                  eng::TextVAlignment::TOP);
    label->setColor(color);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    scene->addChild(label, z, name);
    return label;
}

// The value -111 stands for "use the default", so a caller cannot ask for that exact coordinate:
// -111 with a fallback of 48 gives 48, while 20 gives 20.
float resolve(int value, float fallback) { return value == PlayerInfoLayer::kDefault ? fallback : static_cast<float>(value); }

}  // namespace

// An index outside the table is pulled to its nearest end, so -1 picks the first picture. The
// table must hold at least kAvatarCount entries for the last index to be valid.
std::string PlayerInfoLayer::avatarFrameName(int profileIndex) {
    const auto& table = Settings::avatarFiles();
    return table[static_cast<std::size_t>(std::clamp(profileIndex, 0, Settings::kAvatarCount - 1))];
}

std::string PlayerInfoLayer::frameName(int frameIndex) { return "frame_" + std::to_string(frameIndex) + ".png"; }

// The division is done in double, as an integer one would give 0 for every value below the
// threshold. 250 of 1000 is 38.75, cut to 38; 1200 of 1000 would be 186 and is held at 155; a
// negative experience gives 0. The early return also keeps a zero threshold out of the division.
float PlayerInfoLayer::experienceWidth(int experience, int nextThreshold) {
    if (nextThreshold <= 0) return 0.f;
    const double width = std::trunc(static_cast<double>(experience) / nextThreshold * kExperienceTrack);
    return static_cast<float>(std::clamp(width, 0.0, static_cast<double>(kExperienceTrack)));
}

// For the header's 90 point avatar this is about 1.91 points.
float PlayerInfoLayer::getProfileImageBottomOffset(float height) { return height * 0.04255319f * 0.5f; }

// Nests the picture in a clipping node and that in a plain node, which is what callers name, place
// and hide. The returned node's content size is the size left after the border, not the size asked
// for.
eng::Node* PlayerInfoLayer::createProfileImage(eng::Size size, const std::string& avatarFrameName,
                                               const std::string& nodeName, bool noBorder) {
    eng::Size side = size;
    if (!noBorder) {
        // The border is derived from the height and taken off both sides: a 90 x 90 request loses
        // 2 x 90 x 14 / 180 = 14 points and leaves a picture of 76 x 76 inside the frame.
        const float border = 2.f * side.height * 14.f / 180.f;
        side = eng::Size(side.width - border, side.height - border);
    }
    eng::Sprite* avatar = eng::Sprite::createWithSpriteFrameName(avatarFrameName);
    const float avatarHeight = avatar->getContentSize().height;
    // One factor from the height alone keeps the picture's proportions; whatever then sticks out
    // sideways is cut by the mask. The check avoids dividing by the height of an empty picture.
    if (avatarHeight > 0.f) avatar->setScale(side.height / avatarHeight);

    eng::Sprite* mask = eng::Sprite::createWithSpriteFrameName("avatar_circle_mask.png");
    mask->setContentSize(side);

    eng::ClippingNode* clip = eng::ClippingNode::create(mask);
    clip->setInverted(false);
    // The picture shows where the mask's alpha is above 0.05, so the transparent corners of the
    // mask image cut it to a circle.
    clip->setAlphaThreshold(0.05f);
    clip->setContentSize(side);
    // The clip's own origin is moved to the middle of the result, because mask and picture are
    // both left at that origin.
    clip->setPosition(side.width / 2.f, side.height / 2.f);
    clip->addChild(avatar);

    eng::Node* result = eng::Node::create();
    result->setName(nodeName);
    result->setContentSize(side);
    result->setAnchorPoint(avatar->getAnchorPoint());
    result->addChild(clip);
    return result;
}

// With the default x, a zero origin and the avatar shown, px is 48, the badge is at 93, the bar
// starts at 83 and the chips text is centred at 180.5. Without the avatar everything from the
// badge on lies 45 points further left.
void PlayerInfoLayer::createPlayerLayer(eng::Node* scene, bool /*landscape*/, eng::Size /*visibleSize*/,
                                        eng::Vec2 origin, int level, bool showAvatar, int x, int y, bool showName) {
    const float px = resolve(x, 48.f) + origin.x;
    const float py = resolve(y, -100.f);
    const float avatarShift = showAvatar ? 45.f : 0.f;
    const eng::Vec2 middle(0.5f, 0.5f);

    eng::Node* avatar = createProfileImage(eng::Size(kAvatarSide, kAvatarSide), avatarFrameName(settings->profileIndex),
                                           "imgProfile", false);
    avatar->setAnchorPoint(middle);
    avatar->setPosition(px, py);
    // A hidden avatar and its frame are still added, so a later layout with showAvatar set can
    // reveal them without building anything.
    avatar->setVisible(showAvatar);
    scene->addChild(avatar, 0, "imgProfile");

    eng::Sprite* frame = addSprite(scene, frameName(settings->frameIndex), "imgProfileBackground", 0, middle,
                                   eng::Vec2(px, py), kAvatarSide, kAvatarSide);
    frame->setVisible(showAvatar);

    const float badgeX = px + avatarShift;
    addSprite(scene, "level_icon.png", "imgLevel", 2, middle, eng::Vec2(badgeX, py), kBadgeSide, kBadgeSide);
    // Levels from 100 on get the smaller font so that three digits fit the badge.
    addLabel(scene, std::to_string(level), level < 100 ? 22.f : 18.f, eng::Color3B::WHITE, "lblExp", 3, middle,
             eng::Vec2(badgeX - 4.f, py));

    eng::Sprite* bar = addSprite(scene, "profile_bet.png", "imgProfileBar", 0, eng::Vec2(0.f, 0.5f),
                                 eng::Vec2(badgeX - 10.f, py), kBarWidth, kBarHeight);
    const float trackX = badgeX + 10.f;
    addSprite(scene, "xp_progress_bg.png", "experienceBack", 0, eng::Vec2(0.f, 0.5f), eng::Vec2(trackX, py),
              170.f - trackX, 5.f);
    // The fill starts with no width because creation is not told the experience; the layout call
    // works out the real one.
    addSprite(scene, "xp_progress_green.png", "experienceValue", 0, eng::Vec2(0.f, 0.5f), eng::Vec2(trackX, py), 0.f,
              5.f);

    addLabel(scene, moneyFormat::money(settings->coin), static_cast<float>(moneyFormat::moneyFontSize(settings->coin)),
             eng::Color3B(240, 89, 48), "lblCoin", 3, middle, eng::Vec2(badgeX + 87.5f, py));
    // Content size does not include scaling, so the drawn width is the product of the two. A bar
    // starting at 83 and drawn 190 points wide ends at 273, which puts the coin's right edge at
    // 265.
    const float barRight = bar->getPositionX() + bar->getContentSize().width * bar->getScaleX() - 8.f;
    addSprite(scene, "gold.png", "imgCoin", 3, eng::Vec2(1.f, 0.5f), eng::Vec2(barRight, py), kCoinSide, kCoinSide);

    eng::Label* name = addLabel(scene, settings->playerName, 16.f, eng::Color3B(250, 242, 220), "lblName", 0,
                                eng::Vec2(0.5f, 0.f), eng::Vec2(badgeX + 87.5f, 0.f));
    name->setVisible(showName);
}

// Places everything from the two resolved coordinates. With both defaults, a zero origin and the
// avatar shown, the badge is at (93, 48), the bar starts at 83, the name is at (180.5, 71.25) and
// the experience track begins at (103, 19.75).
eng::Vec2 PlayerInfoLayer::resize(eng::Node* scene, bool landscape, eng::Size /*visibleSize*/, eng::Vec2 origin,
                                  int experience, int level, bool showAvatar, int x, int y, bool showName,
                                  bool animate) {
    const float baseX = resolve(x, 48.f) + origin.x;
    // In portrait the avatar and its frame move 5 points left; the badge keeps using baseX, so the
    // rest of the header stays where it is.
    const float avatarX = landscape ? baseX : baseX - 5.f;
    const float py = resolve(y, 48.f) + origin.y;
    const float avatarShift = showAvatar ? 45.f : 0.f;
    const float duration = animate ? kLayoutDuration : 0.f;

    if (eng::Node* frame = scene->getChildByName("imgProfileBackground")) {
        SizeFit::slide(frame, kAvatarSide, kAvatarSide, eng::Vec2(avatarX, py), duration);
        frame->setVisible(showAvatar);
    }
    if (eng::Node* avatar = scene->getChildByName("imgProfile")) {
        SizeFit::move(avatar, eng::Vec2(avatarX, py + getProfileImageBottomOffset(kAvatarSide)), duration);
        avatar->setVisible(showAvatar);
    }
    // The bar, texts, coin and track are all placed relative to this point. It stays (0, 0) when
    // the scene has no badge.
    eng::Vec2 badge;
    if (eng::Node* level = scene->getChildByName("imgLevel")) {
        badge = eng::Vec2(baseX + avatarShift, py);
        SizeFit::slide(level, kBadgeSide, kBadgeSide, badge, duration);
    }
    // Labels are set directly to their final place, while the sprites are given the duration.
    if (eng::Node* levelText = scene->getChildByName("lblExp")) levelText->setPosition(badge);

    eng::Node* bar = scene->getChildByName("imgProfileBar");
    const eng::Vec2 barAt(badge.x - 10.f, badge.y);
    // The right end is read before this layout's scaling has run, as the screens place their
    // buttons after the header by it.
    const float barRight = bar ? barAt.x + bar->getContentSize().width * bar->getScaleX() : 0.f;
    if (bar) SizeFit::slide(bar, kBarWidth, kBarHeight, barAt, duration);
    if (eng::Node* coins = scene->getChildByName("lblCoin")) coins->setPosition(badge.x + 87.5f, badge.y + 3.f);
    if (eng::Node* coin = scene->getChildByName("imgCoin"))
        SizeFit::slide(coin, kCoinSide, kCoinSide, eng::Vec2(barRight - 8.f, barAt.y + 1.5f), duration);
    if (eng::Node* name = scene->getChildByName("lblName")) {
        name->setPosition(badge.x + 87.5f, py + 23.25f);
        name->setVisible(showName);
    }
    const eng::Vec2 trackAt(badge.x + 10.f, barAt.y - 28.25f);
    if (eng::Node* track = scene->getChildByName("experienceBack"))
        SizeFit::slide(track, kExperienceTrack, 5.f, trackAt, duration);
    if (eng::Node* fill = scene->getChildByName("experienceValue")) {
        // The table turns the level into the experience the next one needs, which is the full
        // length of the track.
        const Experience table;
        SizeFit::slide(fill, experienceWidth(experience, table.nextLevelExperience(level)), 5.f, trackAt, duration);
    }
    return bar ? eng::Vec2(barRight, barAt.y) : eng::Vec2::zero();
}

eng::Label* PlayerInfoLayer::coinLabel(eng::Node* scene) { return scene->getChildByName<eng::Label>("lblCoin"); }

eng::Node* PlayerInfoLayer::profileImage(eng::Node* scene) { return scene->getChildByName("imgProfile"); }

// Does nothing on a scene without a header, so it can be called before one is created.
void PlayerInfoLayer::setProfileImageFrame(eng::Node* scene) {
    auto* frame = scene->getChildByName<eng::Sprite>("imgProfileBackground");
    if (!frame) return;
    frame->setSpriteFrame(frameName(settings->frameIndex));
    const float width = frame->getContentSize().width;
    // A new picture may have other dimensions, so the scale is worked out again after the swap: a
    // frame 180 points wide gets 0.5. The 90 matches kAvatarSide.
    if (width > 0.f) frame->setScale(90.f / width);
}
