#pragma once
// A scene that exercises every kind of drawing the game uses, with pictures generated in code
// so it needs no packaged art: the desktop runner shows it until the game's delegate exists,
// the screenshot tests check its regions, the benchmark renders it. Every part sits at a fixed
// place of the 960 x 540 design so tests can name the colours they expect there.

#include <string>

#include "engine/scene/Scene.h"

namespace eng {

/// The renderer's self-portrait.
class DemoScene : public Scene {
public:
    static DemoScene* create();

    // Where the parts are (design points) and what colours they show.
    static constexpr Color4B kBackground{22, 92, 54, 255};
    static constexpr Vec2 kBackgroundSample{640.f, 30.f};  // nothing ever covers it
    static constexpr Vec2 kTintedCard{300.f, 330.f};
    static constexpr Color3B kTint{120, 160, 255};
    static constexpr Vec2 kRotatedCard{140.f, 330.f};
    static constexpr Vec2 kAvatar{820.f, 140.f};
    static constexpr float kAvatarRadius = 50.f;
    static constexpr Color4B kAvatarColor{255, 140, 0, 255};
    static constexpr Rect kPanel{420.f, 200.f, 200.f, 60.f};
    static constexpr Color4B kPanelColor{200, 30, 30, 255};
    static constexpr Rect kLabelBox{40.f, 150.f, 300.f, 30.f};  // first of three, 40 apart vertically
    static constexpr Rect kSliderBar{640.f, 324.f, 200.f, 12.f};
    static constexpr int kSliderPercent = 60;
    static constexpr Color4B kSliderBarColor{90, 90, 90, 255};
    static constexpr Color4B kSliderProgressColor{40, 200, 80, 255};
    static constexpr Rect kScrollView{660.f, 200.f, 140.f, 100.f};
    static constexpr float kScrollRowHeight = 50.f;  // six rows in a 300-point container, top shown
    static constexpr Color4B kScrollRowColors[2] = {{40, 60, 200, 255}, {230, 230, 230, 255}};
    static constexpr Vec2 kBurst{900.f, 250.f};

    /// A font the demo can always find: the packaged Lato, else the system's.
    static std::string fontFile();

private:
    DemoScene() = default;
    void build();
};

}  // namespace eng
