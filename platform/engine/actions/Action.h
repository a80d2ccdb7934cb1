#pragma once
// Base of every action. An action is started on a target when it is run and makes its first
// step at the next clock step; it interpolates absolutely from the values it found at start.

#include "engine/base/Ref.h"

namespace eng {

class Node;

/// Something that changes a node over time.
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    /// A fresh copy that can run on another node.
    virtual Action* clone() const = 0;
    virtual void startWithTarget(Node* target);
    /// Ends the action; the target is forgotten.
    virtual void stop();
    /// Advances by `dt` seconds.
    virtual void step(float dt) = 0;
    /// Applies progress `t` in [0, 1].
    virtual void update(float t) {}
    virtual bool isDone() const = 0;

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

protected:
    Action() = default;
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;

private:
    int tag_ = INVALID_TAG;
};

}  // namespace eng
