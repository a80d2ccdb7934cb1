#pragma once

#include "engine/actions/ActionInterval.h"

namespace eng {

/// Waits; used inside sequences.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override;

private:
    DelayTime() = default;
};

}  // namespace eng
