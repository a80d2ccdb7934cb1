#pragma once
// Stretching pictures to layout sizes: the popups give every picture a size in points and
// leave the pixel sizes of the art free.

#include "engine/base/Types.h"

namespace eng {
class Node;
namespace ui {
class Slider;
}
}  // namespace eng

class SizeFit {
public:
    /// The per-axis scale that shows the node's content at width x height; an axis whose
    /// content is empty keeps scale 1 (a missing picture must not become infinitely large).
    static eng::Vec2 scaleFor(const eng::Node* node, float width, float height);
    /// Applies scaleFor at once.
    static void fit(eng::Node* node, float width, float height);
    /// Scales to width x height and moves to position together over duration, replacing an
    /// unfinished move of the same kind (action tag 1234).
    static void slide(eng::Node* node, float width, float height, const eng::Vec2& position, float duration);
    /// The same move without a change of size.
    static void move(eng::Node* node, const eng::Vec2& position, float duration);
    /// A slider is sized by scaling, which its ball would inherit: the ball is scaled back
    /// across so that it stays round at the slider's scale `sliderScale` (where a slide ends).
    static void keepBallRound(eng::ui::Slider* slider, const eng::Vec2& sliderScale);
};
