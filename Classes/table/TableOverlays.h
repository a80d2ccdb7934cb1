#pragma once
// What lies over the game table, as one stack, topmost first:
//
//   kind            node                        back key                   a turn of the screen
//   MessageBox      "ShowMessageView"           the box's own NO (or OK)   laid out again
//   MissionInfo     "missionToPlay"             its PLAY                   opened again
//   MissionChoices  "missionButtons"            its Cancel (after a lost   opened again with the
//                                               mission: the lose screen)  same two flags
//   ExitQuestion    the table's confirmLayer    NO                         placed again
//   Review          "PlayedCardsLayerView"      closes it                  built again
//   ScoreTable      the table's scoreTableLayer continue                   built again, shown or
//                                                                          hidden as it was
//   Settings        the table's settingsLayer   closes it                  placed again
//
// Each kind has its fixed place on the stack, the order above, whenever it came: that is the
// order in which the back key has always closed them. The message box lies above everything and
// takes the back key itself before the table hears it; its entry's back does what the box does.
// Two reachable moments differ from "the one opened last lies on top": a deal that ends under the
// review puts the score table over it, and a mission lost under its description puts the choices
// over it; the back key still closes the review, or the description, first.
//
// Opening an overlay puts its entry on the stack with its node (kept alive while it is there),
// its back-key action and its re-layout; the table's own close of it takes the entry off. The
// review and the message box close themselves by their own buttons: an entry whose node has left
// the scene counts as closed from then on.
//
// A new overlay over the table: a kind here at its place, and one `open` (with its back and its
// re-layout) where it opens, one `close` where the table closes it.

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/base/RefPtr.h"

namespace eng {
class Node;
class Ref;
}  // namespace eng

enum class Overlay : int { MessageBox, MissionInfo, MissionChoices, ExitQuestion, Review, ScoreTable, Settings };

class TableOverlays {
public:
    // The actions paused while something lies over the table: the settings panel and the exit
    // question share one list, the score table opened by its button has its own.
    enum class Pause : int { Panel, ScoreTable };

    TableOverlays() = default;
    TableOverlays(const TableOverlays&) = delete;
    TableOverlays& operator=(const TableOverlays&) = delete;
    ~TableOverlays();

    // There is one of each kind: a kind opened again replaces its entry.
    void open(Overlay kind, eng::Node* node, std::function<void()> back, std::function<void()> relayout);
    // Takes the entry off; the node itself is the caller's to remove.
    void close(Overlay kind);
    bool isOpen(Overlay kind) const { return node(kind) != nullptr; }
    // The open overlay's node, or null.
    eng::Node* node(Overlay kind) const;
    // The open kinds, topmost first.
    std::vector<Overlay> openKinds() const;

    // The topmost entry's back-key action; false when nothing is open.
    bool back();
    // A turn of the screen: every open entry laid out again, from the top down. The two mission
    // panels share the topmost drawing order, so the choices, reopened after the description,
    // stay above it.
    void relayout();

    // Pauses every running action of the engine into the list (the nodes kept alive), and the
    // way back: resumes and lets go of them all.
    void pause(Pause list);
    void resume(Pause list);
    const std::vector<eng::Ref*>& paused(Pause list) const { return paused_[static_cast<int>(list)]; }

    // The score table in view, or the one about to open, was asked for by the score button
    // (not a deal's end): no next deal when it closes.
    void markScoreTableByButton(bool byButton) { scoreTableByButton_ = byButton; }
    const bool& scoreTableByButton() const { return scoreTableByButton_; }

private:
    struct Entry {
        Overlay kind;
        eng::RefPtr<eng::Node> node;
        std::function<void()> back;
        std::function<void()> relayout;
    };
    // Still on the scene (a review or a box that closed itself is not).
    static bool live(const Entry& entry);
    const Entry* find(Overlay kind) const;
    void dropClosed();

    std::vector<Entry> entries_;  // topmost first
    std::array<std::vector<eng::Ref*>, 2> paused_;
    bool scoreTableByButton_ = false;
};

// The names the table has always had for what lies over it, kept for readers: each is read from
// the stack when it is read, and none can be assigned.
class OverlayOpen {
public:
    // Open while any of the kinds is.
    OverlayOpen(const TableOverlays& stack, std::initializer_list<Overlay> kinds);
    OverlayOpen(const OverlayOpen&) = delete;
    OverlayOpen& operator=(const OverlayOpen&) = delete;
    operator bool() const;

private:
    const TableOverlays& stack_;
    std::uint32_t kinds_ = 0;
};

class OverlayNode {
public:
    OverlayNode(const TableOverlays& stack, Overlay kind) : stack_(stack), kind_(kind) {}
    OverlayNode(const OverlayNode&) = delete;
    OverlayNode& operator=(const OverlayNode&) = delete;
    operator eng::Node*() const { return stack_.node(kind_); }
    eng::Node* operator->() const { return stack_.node(kind_); }

private:
    const TableOverlays& stack_;
    Overlay kind_;
};
