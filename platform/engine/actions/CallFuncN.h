#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"

namespace eng {

/// Calls a function with the action's node.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> fn);
    CallFuncN* clone() const override;
    void update(float t) override;

private:
    CallFuncN() = default;
    std::function<void(Node*)> fn_;
};

}  // namespace eng
