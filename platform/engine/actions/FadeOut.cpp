/*
 * Fixes the end of a FadeTo at 0; the fade starts from the node's current opacity.
 */
#include "engine/actions/FadeOut.h"

namespace eng {

FadeOut* FadeOut::create(float duration) {
    auto* a = new FadeOut();
    a->initFade(duration, 0);
    a->autorelease();
    return a;
}

FadeOut* FadeOut::clone() const { return create(getDuration()); }

}  // namespace eng
