#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"

namespace eng {

/// Calls a function (in a sequence: when its turn comes).
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn);
    CallFunc* clone() const override;
    void update(float t) override;

private:
    CallFunc() = default;
    std::function<void()> fn_;
};

}  // namespace eng
