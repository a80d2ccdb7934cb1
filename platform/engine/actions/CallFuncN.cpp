/*
 * Passes the node the action runs on to a stored function when the action steps.
 */
#include "engine/actions/CallFuncN.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace eng {

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
    auto* a = new CallFuncN();
    a->fn_ = std::move(fn);
    a->autorelease();
    return a;
}

CallFuncN* CallFuncN::clone() const { return create(fn_); }

void CallFuncN::update(float t) {
    if (!fn_) return;
    // The function may remove the node or this action; both references last until it returns.
    RefPtr<CallFuncN> self(this);
    RefPtr<Node> node(target_);
    fn_(node.get());
}

}  // namespace eng
