#pragma once
// Where the parts of the chip-reward popup go, for the popup's size, the origin of its content
// rectangle and its orientation; the build and the re-layout after a rotation share it.

#include "engine/base/Types.h"

class RewardLayout {
public:
    struct Row {
        float side = 0.f;  // the coin's size, the amount's height
        eng::Vec2 coin;    // middle-left of the coin
        eng::Vec2 amount;  // middle-left of the amount
    };

    RewardLayout(eng::Size size, eng::Vec2 rectOrigin, bool landscape, bool newLevel);

    /// The glow's side before it is multiplied by 4.
    float side() const { return L ? H : W; }
    eng::Vec2 glow() const;
    eng::Vec2 emitters() const;
    eng::Vec2 plainCoin() const;
    eng::Vec2 plainText() const;
    eng::Vec2 levelTitle() const;
    /// The level-up title's wrapping width: in landscape it wraps to two lines clear of the
    /// window's sides instead of one running from edge to edge.
    float levelTitleWidth() const { return L ? 0.7f * W : W; }
    eng::Vec2 badge() const;
    /// Coin and amount as one centred row, for the amount's measured size.
    Row coinRow(eng::Size amountSize) const;
    eng::Vec2 bonus() const;
    eng::Vec2 okButton() const;
    eng::Vec2 okCaption() const;

    float W, H;

private:
    float rx, ry;
    bool L, level;
};
