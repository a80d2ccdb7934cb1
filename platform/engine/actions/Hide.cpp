/*
 * Makes the target invisible in the action's single step; its opacity is not touched.
 */
#include "engine/actions/Hide.h"

#include "engine/scene/Node.h"

namespace eng {

Hide* Hide::create() {
    auto* a = new Hide();
    a->autorelease();
    return a;
}

Hide* Hide::clone() const { return create(); }

void Hide::update(float t) {
    if (target_) target_->setVisible(false);
}

}  // namespace eng
