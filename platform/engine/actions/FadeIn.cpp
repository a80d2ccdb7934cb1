/*
 * Fixes the end of a FadeTo at 255; the fade starts from the node's current opacity.
 */
#include "engine/actions/FadeIn.h"

namespace eng {

FadeIn* FadeIn::create(float duration) {
    auto* a = new FadeIn();
    a->initFade(duration, 255);
    a->autorelease();
    return a;
}

FadeIn* FadeIn::clone() const { return create(getDuration()); }

}  // namespace eng
