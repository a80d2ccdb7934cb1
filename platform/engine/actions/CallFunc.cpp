#include "engine/actions/CallFunc.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace eng {

CallFunc* CallFunc::create(std::function<void()> fn) {
    auto* a = new CallFunc();
    a->fn_ = std::move(fn);
    a->autorelease();
    return a;
}

CallFunc* CallFunc::clone() const { return create(fn_); }

void CallFunc::update(float t) {
    if (!fn_) return;
    // The function may stop this action or remove its node; both stay alive until it returns.
    RefPtr<CallFunc> self(this);
    RefPtr<Node> node(target_);
    fn_();
}

}  // namespace eng
