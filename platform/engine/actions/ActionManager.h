#pragma once
// Runs the actions of every node, once per frame. Actions of one node update in the order
// they were started; an action added during an update first steps in the next one.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/RefPtr.h"

namespace eng {

class Action;
class Node;

/// Owns running actions, grouped by target node.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();

    /// Starts `action` on `target` now; its first step is at the next update. An action that
    /// is still running (on this node or another) is refused with a log line.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(const Node* target);
    /// Tags are matched on top-level actions only.
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsByTag(int tag, const Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    /// Whether the next update steps any action (one on a target that is not paused).
    bool hasRunningActions() const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    bool isTargetPaused(const Node* target) const;
    /// Pauses every target that has running actions and returns them (kept alive).
    std::vector<RefPtr<Node>> pauseAllRunningActions();
    void resumeTargets(const std::vector<RefPtr<Node>>& targets);

    void update(float dt);

private:
    struct Entry;
    Entry* find(const Node* target) const;
    void compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t generation_ = 0;
    int updating_ = 0;
};

}  // namespace eng
