/*
 * Shows the node whenever it is updated, whatever the fraction; it has no settings to clone.
 */
#include "engine/actions/Show.h"

#include "engine/scene/Node.h"

namespace eng {

Show* Show::create() {
    auto* a = new Show();
    a->autorelease();
    return a;
}

Show* Show::clone() const { return create(); }

void Show::update(float t) {
    if (target_) target_->setVisible(true);
}

}  // namespace eng
