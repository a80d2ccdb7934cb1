/*
 * Turns wanted sizes into per-axis scales of a node's content size, applied at once or through
 * actions that share one tag.
 */
#include "widgets/SizeFit.h"

#include "Common/nodeutils.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Spawn.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Slider.h"

namespace {
constexpr int kLayoutTag = 1234;
}

// A 100x50 picture wanted at 210x80 gets the scales 2.1 and 1.6; the node's present scale does not
// enter, so repeated calls do not add up.
eng::Vec2 SizeFit::scaleFor(const eng::Node* node, float width, float height) {
    const eng::Size content = node->getContentSize();
    return eng::Vec2(content.width > 0.f ? width / content.width : 1.f,
                     content.height > 0.f ? height / content.height : 1.f);
}

void SizeFit::fit(eng::Node* node, float width, float height) {
    const eng::Vec2 scale = scaleFor(node, width, height);
    node->setScale(scale.x, scale.y);
}

void SizeFit::slide(eng::Node* node, float width, float height, const eng::Vec2& position, float duration) {
    const eng::Vec2 scale = scaleFor(node, width, height);
    nodeutils::run_action(node,
                          eng::Spawn::create(eng::ScaleTo::create(duration, scale.x, scale.y),
                                             eng::MoveTo::create(duration, position)),
                          kLayoutTag, true, false);
}

void SizeFit::move(eng::Node* node, const eng::Vec2& position, float duration) {
    nodeutils::run_action(node, eng::MoveTo::create(duration, position), kLayoutTag, true, false);
}

// At a slider scale of (2, 3) the ball gets 1.5 across, so both of its axes end at 3. A null
// slider, a missing ball or an x scale of 0 or less changes nothing.
void SizeFit::keepBallRound(eng::ui::Slider* slider, const eng::Vec2& sliderScale) {
    if (eng::Sprite* ball = slider ? slider->getSlidBallRenderer() : nullptr; ball && sliderScale.x > 0.f)
        ball->setScale(sliderScale.y / sliderScale.x, 1.f);
}
