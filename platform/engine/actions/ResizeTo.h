#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Types.h"

namespace eng {

/// Changes the target's content size to a size.
class ResizeTo : public ActionInterval {
public:
    static ResizeTo* create(float duration, const Size& size);
    ResizeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    ResizeTo() = default;
    Size start_, end_;
};

}  // namespace eng
