/*
 * Keeps the entries sorted by the number of their kind, so the front one is the topmost. An entry
 * whose node has lost its parent is passed over by lookups and erased by the next open, back or
 * relayout. Stored actions run from copies, because they may change the list themselves.
 */
#include "table/TableOverlays.h"

#include <algorithm>

#include "engine/actions/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"

TableOverlays::~TableOverlays() {
    // Balances the retain in pause for nodes never resumed; their actions stay paused.
    for (std::vector<eng::Ref*>& list : paused_)
        for (eng::Ref* node : list) node->release();
}

bool TableOverlays::live(const Entry& entry) { return entry.node && entry.node->getParent(); }

const TableOverlays::Entry* TableOverlays::find(Overlay kind) const {
    for (const Entry& entry : entries_)
        if (entry.kind == kind) return live(entry) ? &entry : nullptr;
    return nullptr;
}

void TableOverlays::dropClosed() {
    std::erase_if(entries_, [](const Entry& entry) { return !live(entry); });
}

void TableOverlays::open(Overlay kind, eng::Node* node, std::function<void()> back, std::function<void()> relayout) {
    // Runs before the null test, so opening a kind with a null node just closes it.
    close(kind);
    dropClosed();
    if (!node) return;
    // Review (4) goes in before ScoreTable (5) and Settings (6), but stays behind an open
    // ExitQuestion (3).
    const auto below = std::find_if(entries_.begin(), entries_.end(), [kind](const Entry& entry) {
        return static_cast<int>(entry.kind) > static_cast<int>(kind);
    });
    entries_.insert(below, Entry{kind, node, std::move(back), std::move(relayout)});
}

void TableOverlays::close(Overlay kind) {
    std::erase_if(entries_, [kind](const Entry& entry) { return entry.kind == kind; });
}

eng::Node* TableOverlays::node(Overlay kind) const {
    const Entry* entry = find(kind);
    return entry ? entry->node.get() : nullptr;
}

std::vector<Overlay> TableOverlays::openKinds() const {
    std::vector<Overlay> kinds;
    for (const Entry& entry : entries_)
        if (live(entry)) kinds.push_back(entry.kind);
    return kinds;
}

bool TableOverlays::back() {
    dropClosed();
    if (entries_.empty()) return false;
    // The action closes its entry: it runs from a copy.
    const std::function<void()> action = entries_.front().back;
    // An entry without an action still makes back return true.
    if (action) action();
    return true;
}

void TableOverlays::relayout() {
    dropClosed();
    // A re-layout that builds its overlay again opens a new entry in place of its own.
    std::vector<std::function<void()>> relayouts;
    // Copied before the first one runs, since open and close would invalidate iterators into
    // entries_.
    for (const Entry& entry : entries_) relayouts.push_back(entry.relayout);
    for (const std::function<void()>& relayout : relayouts)
        if (relayout) relayout();
}

void TableOverlays::pause(Pause list) {
    std::vector<eng::Ref*>& paused = paused_[static_cast<int>(list)];
    for (const eng::RefPtr<eng::Node>& node : eng::Director::getInstance()->getActionManager()->pauseAllRunningActions()) {
        // The returned list dies with the loop, so this reference keeps the node alive until
        // resume.
        node->retain();
        paused.push_back(node.get());
    }
}

void TableOverlays::resume(Pause list) {
    std::vector<eng::Ref*>& paused = paused_[static_cast<int>(list)];
    eng::ActionManager* actions = eng::Director::getInstance()->getActionManager();
    for (eng::Ref* node : paused) {
        // The cast holds because pause puts only nodes into these lists.
        actions->resumeTarget(static_cast<eng::Node*>(node));
        node->release();
    }
    paused.clear();
}

OverlayOpen::OverlayOpen(const TableOverlays& stack, std::initializer_list<Overlay> kinds) : stack_(stack) {
    // One bit per kind: Review (4) sets 16, ScoreTable (5) sets 32.
    for (Overlay kind : kinds) kinds_ |= 1u << static_cast<int>(kind);
}

OverlayOpen::operator bool() const {
    // Ends once no higher bit is left, so an empty set is never open.
    for (int kind = 0; kinds_ >> kind; ++kind)
        if ((kinds_ >> kind & 1u) && stack_.isOpen(static_cast<Overlay>(kind))) return true;
    return false;
}
