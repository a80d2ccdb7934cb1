#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace eng {

/// Runs an inner action with its progress reshaped by an easing curve.
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    /// The curve: progress in, eased progress out; 0 -> 0 and 1 -> 1.
    virtual float ease(float t) const = 0;
    ActionInterval* getInnerAction() const { return inner_.get(); }

protected:
    ActionEase() = default;
    bool initWithAction(ActionInterval* action);
    RefPtr<ActionInterval> inner_;
};

}  // namespace eng
