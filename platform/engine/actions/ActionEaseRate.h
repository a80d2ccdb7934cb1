#pragma once

#include "engine/actions/ActionEase.h"

namespace eng {

/// An ease whose curve is shaped by one rate; `Derived` supplies ease(t).
template <typename Derived>
class ActionEaseRate : public ActionEase {
public:
    static Derived* create(ActionInterval* action, float rate) {
        auto* a = new Derived();
        if (!a->initWithAction(action)) {
            delete a;
            return nullptr;
        }
        a->rate_ = rate;
        a->autorelease();
        return a;
    }
    ActionEaseRate* clone() const override { return create(inner_->clone(), rate_); }
    float getRate() const { return rate_; }

protected:
    ActionEaseRate() = default;
    float rate_ = 1.f;
};

}  // namespace eng
