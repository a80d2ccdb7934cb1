/*
 * Works out each part's position from fractions of the popup's width and height plus fixed
 * offsets, all shifted by the content rectangle's origin. The functions only read what the
 * constructor stored, so a new size or orientation is served by building a new object.
 */
#include "widgets/RewardLayout.h"

RewardLayout::RewardLayout(eng::Size size, eng::Vec2 rectOrigin, bool landscape, bool newLevel)
    : W(size.width), H(size.height), rx(rectOrigin.x), ry(rectOrigin.y), L(landscape), level(newLevel) {}

eng::Vec2 RewardLayout::glow() const {
    // Only a level-up in landscape moves the glow to the left quarter, where badge() is; every
    // other case matches plainCoin().
    return L && level ? eng::Vec2(rx + 0.25f * W, ry + 0.5f * H) : eng::Vec2(rx + 0.5f * W, ry + 0.65f * H);
}

eng::Vec2 RewardLayout::emitters() const { return eng::Vec2(rx + 0.5f * W, ry + 1.5f * H); }

eng::Vec2 RewardLayout::plainCoin() const { return eng::Vec2(rx + 0.5f * W, ry + 0.65f * H); }

eng::Vec2 RewardLayout::plainText() const { return eng::Vec2(rx + 0.5f * W, ry + 0.35f * H); }

eng::Vec2 RewardLayout::levelTitle() const {
    return L ? eng::Vec2(rx + 0.5f * W, ry + H - 75.f) : eng::Vec2(rx + 0.5f * W, ry + 0.65f * H + 200.f);
}

eng::Vec2 RewardLayout::badge() const {
    return L ? eng::Vec2(rx + 0.25f * W, ry + 0.5f * H) : eng::Vec2(rx + 0.5f * W, ry + 0.65f * H);
}

RewardLayout::Row RewardLayout::coinRow(eng::Size amountSize) const {
    Row row;
    row.side = amountSize.height;
    // Coin, gap of 5 and amount are centred together: in landscape with W 1000, rx 0 and an amount
    // of 120 x 40, total is 165, the coin starts at 667.5 and the amount at 712.5.
    const float total = amountSize.height + 5.f + amountSize.width;
    row.coin = L ? eng::Vec2(rx + 0.75f * W - total / 2.f, ry + 0.5f * H) : eng::Vec2(rx + (W - total) / 2.f, ry + 0.35f * H);
    row.amount = eng::Vec2(row.coin.x + row.side + 5.f, row.coin.y);
    return row;
}

eng::Vec2 RewardLayout::bonus() const {
    return L ? eng::Vec2(rx + 0.75f * W, ry + 0.5f * H + 100.f) : eng::Vec2(rx + 0.5f * W, ry + 0.35f * H + 100.f);
}

eng::Vec2 RewardLayout::okButton() const { return eng::Vec2(rx + 0.5f * W, ry + 30.f); }

eng::Vec2 RewardLayout::okCaption() const { return eng::Vec2(rx + 0.5f * W, ry + 60.f); }
