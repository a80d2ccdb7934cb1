/*
 * Declares the palette as static functions that return copies, so a caller may alter the colour it
 * receives without changing it for others.
 */
#pragma once
// The game's fixed colours.

#include "engine/base/Types.h"

class colorutils {
public:
    static eng::Color4B appYellowColor();
    static eng::Color4B appBGColor();
    static eng::Color4B getSkinColor(int skin);
    static eng::Color4B appPopUpBGColor();
    static eng::Color4B baseComponentColor();
    static eng::Color4B simpleHeaderColor();
    static eng::Color4F switchBackColor();
    static eng::Color4F switchPadColor();
    static eng::Color4B getHeaderBgColor();
};
