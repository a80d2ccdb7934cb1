/*
 * Keeps one entry per target, with its actions in start order, and steps them from update(). A
 * step can run callbacks that add or remove actions, so removing one during an update empties its
 * slot, and compact() erases the leftovers once no update is running. The removal methods take an
 * action out of its slot before calling stop() and hold a reference meanwhile, so code run by
 * stop() no longer finds it here.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace eng {

struct ActionManager::Entry {
    struct Slot {
        RefPtr<Action> action;  // null once removed
        // The value of generation_ when the action was added; update() uses it to pass over
        // newcomers.
        std::uint64_t generation;
    };
    Node* target = nullptr;  // null once the entry is dropped
    std::vector<Slot> slots;
    bool paused = false;
};

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

ActionManager::Entry* ActionManager::find(const Node* target) const {
    for (const auto& e : entries_)
        if (e->target == target) return e.get();
    return nullptr;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    // An action holds the state of one run (its target, its start values); a second node
    // would silently take it over from the first.
    if (action->getTarget()) {
        Log::error("ActionManager: an action already runs on a node; run a clone() on another");
        return;
    }
    // The paused argument counts only for a new entry; a node that already has one keeps its
    // current state.
    Entry* entry = find(target);
    if (!entry) {
        entries_.push_back(std::make_unique<Entry>());
        entry = entries_.back().get();
        entry->target = target;
        entry->paused = paused;
    }
    // Stored before it starts, so the manager already holds its reference while startWithTarget()
    // runs.
    entry->slots.push_back({RefPtr<Action>(action), generation_});
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (const auto& e : entries_)
        for (auto& slot : e->slots)
            if (slot.action == action) {
                RefPtr<Action> keep = std::move(slot.action);
                slot.action = nullptr;
                keep->stop();
                compact();
                // Leaving at once is required: stop() and compact() may have changed the vectors
                // these loops walk.
                return;
            }
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    std::vector<RefPtr<Action>> stopping;
    for (auto& slot : entry->slots)
        if (slot.action) stopping.push_back(std::move(slot.action));
    entry->slots.clear();
    // Without a target the entry is no longer found, so an action added from a stop() below gets a
    // fresh entry. If update() is in the middle of this entry, its loop conditions see the change
    // and end.
    entry->target = nullptr;
    for (auto& a : stopping) a->stop();
    compact();
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    // Only the first match in start order goes; removeAllActionsByTag() takes the rest too.
    for (auto& slot : entry->slots)
        if (slot.action && slot.action->getTag() == tag) {
            RefPtr<Action> keep = std::move(slot.action);
            slot.action = nullptr;
            keep->stop();
            break;
        }
    compact();
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    // Matches are collected before any stop() runs, since stop() could add slots and invalidate
    // the loop.
    std::vector<RefPtr<Action>> stopping;
    for (auto& slot : entry->slots)
        if (slot.action && slot.action->getTag() == tag) stopping.push_back(std::move(slot.action));
    for (auto& a : stopping) a->stop();
    compact();
}

void ActionManager::removeAllActions() {
    // The targets are copied first because each removal may compact entries_.
    std::vector<Node*> targets;
    for (const auto& e : entries_)
        if (e->target) targets.push_back(e->target);
    for (Node* t : targets) removeAllActionsFromTarget(t);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const Entry* entry = find(target))
        for (const auto& slot : entry->slots)
            if (slot.action && slot.action->getTag() == tag) return slot.action.get();
    return nullptr;
}

// Actions on a paused target are counted too.
std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Entry* entry = find(target);
    if (!entry) return 0;
    return static_cast<std::size_t>(
        std::count_if(entry->slots.begin(), entry->slots.end(), [](const Entry::Slot& s) { return s.action; }));
}

bool ActionManager::hasRunningActions() const {
    return std::any_of(entries_.begin(), entries_.end(), [](const auto& e) {
        return e->target && !e->paused &&
               std::any_of(e->slots.begin(), e->slots.end(), [](const Entry::Slot& s) { return s.action; });
    });
}

void ActionManager::pauseTarget(const Node* target) {
    // A node without an entry has nothing to mark, so the pause is not remembered for actions
    // added later.
    if (Entry* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    if (Entry* entry = find(target)) entry->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const Entry* entry = find(target);
    return entry && entry->paused;
}

// Targets that were already paused are left out, so passing the result to resumeTargets() does not
// wake them.
std::vector<RefPtr<Node>> ActionManager::pauseAllRunningActions() {
    std::vector<RefPtr<Node>> paused;
    for (const auto& e : entries_)
        if (e->target && !e->paused && !e->slots.empty()) {
            e->paused = true;
            paused.emplace_back(e->target);
        }
    return paused;
}

void ActionManager::resumeTargets(const std::vector<RefPtr<Node>>& targets) {
    for (const auto& t : targets) resumeTarget(t.get());
}

void ActionManager::update(float dt) {
    // If generation_ is 5, this pass takes 5 and leaves 6. Actions added earlier carry 5 or less
    // and are stepped; one added by a callback carries 6 and waits for the next pass.
    const std::uint64_t generation = generation_++;
    // A count rather than a flag, so that a nested update() does not compact the vectors under the
    // outer one.
    ++updating_;
    // Entries and slots are only appended or nulled while updating, so indices stay valid.
    for (std::size_t e = 0; e < entries_.size(); ++e) {
        // The entry is held by unique_ptr, so this pointer stays valid when a callback makes
        // entries_ grow.
        Entry* entry = entries_[e].get();
        if (!entry->target || entry->paused) continue;
        // A step may drop the last other reference to the node; this one lasts until its actions
        // have had their turn.
        RefPtr<Node> keepTarget(entry->target);
        for (std::size_t i = 0; i < entry->slots.size() && entry->target && !entry->paused; ++i) {
            if (!entry->slots[i].action || entry->slots[i].generation > generation) continue;
            RefPtr<Action> action = entry->slots[i].action;
            action->step(dt);
            // The step may have removed the action or cleared the slots, so the slot is checked
            // again before it is emptied here.
            if (!action->isDone() || i >= entry->slots.size() || entry->slots[i].action != action) continue;
            entry->slots[i].action = nullptr;
            action->stop();
        }
    }
    --updating_;
    compact();
}

void ActionManager::compact() {
    if (updating_ > 0) return;
    for (auto& e : entries_) {
        auto& slots = e->slots;
        slots.erase(std::remove_if(slots.begin(), slots.end(), [](const Entry::Slot& s) { return !s.action; }),
                    slots.end());
        // An entry without actions is dropped, and its paused flag with it.
        if (slots.empty()) e->target = nullptr;
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->target; }),
                   entries_.end());
}

}  // namespace eng
