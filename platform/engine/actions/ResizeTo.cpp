/*
 * Blends a node's width and height separately from the size read at start to the requested one.
 */
#include "engine/actions/ResizeTo.h"

#include "engine/scene/Node.h"

namespace eng {

ResizeTo* ResizeTo::create(float duration, const Size& size) {
    auto* a = new ResizeTo();
    a->initWithDuration(duration);
    a->end_ = size;
    a->autorelease();
    return a;
}

ResizeTo* ResizeTo::clone() const { return create(duration_, end_); }

void ResizeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getContentSize();
}

// A width going from 100 to 200 is 125 at t = 0.25. The result is computed from start_, not from
// the current size, so no error builds up between frames.
void ResizeTo::update(float t) {
    if (target_)
        target_->setContentSize(Size(start_.width + (end_.width - start_.width) * t,
                                     start_.height + (end_.height - start_.height) * t));
}

}  // namespace eng
