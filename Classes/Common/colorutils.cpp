/*
 * Returns the game's fixed colours by value and keeps no state. The Color4B values use channels
 * from 0 to 255, the Color4F ones from 0 to 1, with opacity last.
 */
#include "Common/colorutils.h"

eng::Color4B colorutils::appYellowColor() { return {255, 255, 216, 255}; }

eng::Color4B colorutils::appBGColor() { return {3, 127, 127, 255}; }

// Every skin shows the same table green.
eng::Color4B colorutils::getSkinColor(int) { return appBGColor(); }

eng::Color4B colorutils::appPopUpBGColor() { return {1, 136, 135, 255}; }

eng::Color4B colorutils::baseComponentColor() { return {18, 52, 86, 195}; }

eng::Color4B colorutils::simpleHeaderColor() { return {10, 71, 73, 233}; }

// Byte channels are divided by 255 to reach the float range: 160 becomes about 0.63.
eng::Color4F colorutils::switchBackColor() { return {0.f, 160.f / 255.f, 160.f / 255.f, 1.f}; }

eng::Color4F colorutils::switchPadColor() { return {4.f / 255.f, 57.f / 255.f, 57.f / 255.f, 1.f}; }

eng::Color4B colorutils::getHeaderBgColor() { return {40, 40, 40, 150}; }
