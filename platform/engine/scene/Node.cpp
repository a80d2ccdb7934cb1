/*
 * Maintains the scene tree: child ownership and order, transforms, cascaded opacity and colour,
 * and each node's ties to the scheduler, action manager and event dispatcher. A parent holds one
 * reference to each child, while the child points back without owning. Adding to a running parent
 * enters the child, and removal exits it, optionally cleans it up and gives the reference to the
 * autorelease pool. Z-order changes only mark the list dirty; it is sorted when next read through
 * getChildren, entered or drawn. Drawing passes the world transform, opacity and colour down from
 * parent to child.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {
// Numbers only grow, so siblings with equal z keep the order in which they were added.
std::uint64_t nextOrderOfArrival() {
    static std::uint64_t counter = 0;
    return ++counter;
}
const std::string kUpdateKey = "__node_update";

// The product is computed as int, so it cannot overflow, and the division truncates: 128 with 128
// gives 64. 255 is neutral: 200 with 255 stays 200.
std::uint8_t mul8(std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a * b / 255); }
}  // namespace

Node::Node() : orderOfArrival_(nextOrderOfArrival()) {}

Node* Node::create() {
    auto* node = new Node();
    node->autorelease();
    return node;
}

Node::~Node() {
    for (Node* child : children_) {
        // A child retained elsewhere outlives this node, so its back pointer must be cleared.
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    Director* director = Director::getInstance();
    director->getActionManager()->removeAllActionsFromTarget(this);
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getEventDispatcher()->removeEventListenersForTarget(this);
}

// ---- hierarchy ----

void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }

void Node::addChild(Node* child, int localZOrder) {
    if (!child) {
        Log::error("Node::addChild: null child ignored");
        return;
    }
    if (child == this || child->parent_) {
        Log::error("Node::addChild: '" + child->name_ + "' already has a parent");
        return;
    }
    // The child has no parent here, so it can be an ancestor only as the root of this tree. If
    // root A holds B, adding A to B is refused; with such a cycle, the walks up through parent_
    // would never end.
    for (const Node* p = this; p; p = p->parent_) {
        if (p == child) {
            Log::error("Node::addChild: adding an ancestor would make a cycle");
            return;
        }
    }
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // The tag is set before insertion, so it is already in place if onEnter runs.
    if (child) child->tag_ = tag;
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) child->name_ = name;
    addChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder) {
    child->retain();
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = nextOrderOfArrival();
    child->parent_ = this;
    children_.push_back(child);
    childrenDirty_ = true;
    showChanged();
    // Entering comes last, because onEnter may look up its parent or siblings and needs the links
    // complete.
    if (running_) child->onEnter();
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    // The child leaves the list before letGo runs its onExit, so that code may change this list
    // without disturbing the erase.
    children_.erase(it);
    letGo(child, cleanup);
}

// The parent's reference goes to the autorelease pool rather than away: a removal asked for
// inside a callback of the child or of anything below it (a popup closed by its own button)
// must not free the code that is still running. The node goes when the frame ends, unless
// someone retained it to add it elsewhere.
void Node::letGo(Node* child, bool cleanup) {
    // onExit and cleanup run while parent_ is still set, so they can still reach the parent and
    // the scene. Without cleanup, actions and timers are only paused and continue if the node is
    // added again.
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    child->autorelease();
    showChanged();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<Node*> old;
    // The list is emptied before the first onExit, so callbacks that add or remove children do not
    // alter the vector being walked. If one removes a sibling still waiting here, detachChild does
    // not find it and returns, so its reference is not given up twice.
    old.swap(children_);
    for (Node* child : old) letGo(child, cleanup);
}

Node* Node::getChildByName(const std::string& name) const {
    // Nodes without a name cannot be looked up. Otherwise the first match among the direct
    // children wins, in list order, which may not be sorted yet.
    if (name.empty()) return nullptr;
    for (Node* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

// Gives null when the topmost ancestor is not a Scene, as for a subtree not yet attached to one.
Scene* Node::getScene() const {
    const Node* root = this;
    while (root->parent_) root = root->parent_;
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

const std::vector<Node*>& Node::getChildren() const {
    sortChildrenIfNeeded();
    // This is the live list, not a copy: adding or removing children while iterating over it
    // invalidates the iterators.
    return children_;
}

void Node::sortChildrenIfNeeded() const {
    if (!childrenDirty_) return;
    // Lower z comes first, then earlier arrival: (z 0, arrival 4), (z 0, arrival 7), (z -1,
    // arrival 9) becomes arrivals 9, 4, 7.
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    childrenDirty_ = false;
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this) return;
    // The fresh number puts the child in front of siblings with the same z. setLocalZOrder keeps
    // the old number, and with it the child's place among equals.
    child->orderOfArrival_ = nextOrderOfArrival();
    child->localZOrder_ = localZOrder;
    childrenDirty_ = true;
    showChanged();
}

void Node::setLocalZOrder(int z) {
    localZOrder_ = z;
    if (parent_) parent_->childrenDirty_ = true;
    showChanged();
}

void Node::showChanged() const {
    if (!running_) return;
    // Every change of every moving node comes here: once the frame is due, the walk up is spared.
    Director* director = Director::getInstance();
    if (!director->needsRedraw() && isVisibleInTree()) director->setNeedsRedraw();
}

// Drops actions, timers and listeners for the whole subtree, whereas onExit only pauses actions
// and timers. The children stay attached.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    for (Node* child : children_) child->cleanup();
}

// ---- geometry ----

void Node::setPosition(const Vec2& position) { showChange(position_, position); }

void Node::getPosition(float* x, float* y) const {
    if (x) *x = position_.x;
    if (y) *y = position_.y;
}

void Node::setAnchorPoint(const Vec2& anchor) { showChange(anchorPoint_, anchor); }

Vec2 Node::getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setContentSize(const Size& size) { showChange(contentSize_, size); }
void Node::setScale(float scale) { setScale(scale, scale); }
void Node::setScale(float scaleX, float scaleY) {
    showChange(scaleX_, scaleX);
    showChange(scaleY_, scaleY);
}
void Node::setScaleX(float scaleX) { showChange(scaleX_, scaleX); }
void Node::setScaleY(float scaleY) { showChange(scaleY_, scaleY); }
void Node::setRotation(float degrees) { showChange(rotation_, degrees); }

// showChanged would not do here: once hidden, the node fails its own visibility test, and the
// frame that removes it from the screen would not be requested. The parent's visibility is tested
// instead.
void Node::setVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    // Shown or hidden, it changes what its parent shows.
    if (running_ && (!parent_ || parent_->isVisibleInTree())) Director::getInstance()->setNeedsRedraw();
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

// ---- colour ----

std::uint8_t Node::displayedOpacityFrom(std::uint8_t parentOpacity) const { return mul8(opacity_, parentOpacity); }

Color3B Node::displayedColorFrom(Color3B parentColor) const {
    return {mul8(color_.r, parentColor.r), mul8(color_.g, parentColor.g), mul8(color_.b, parentColor.b)};
}

std::uint8_t Node::getDisplayedOpacity() const {
    // The climb stops at the first parent that does not cascade. Opacity 128 under a cascading
    // root of 128 displays as 64; if the root does not cascade, it stays 128.
    const std::uint8_t inherited = parent_ && parent_->cascadeOpacity_ ? parent_->getDisplayedOpacity() : 255;
    return displayedOpacityFrom(inherited);
}

Color3B Node::getDisplayedColor() const {
    const Color3B inherited = parent_ && parent_->cascadeColor_ ? parent_->getDisplayedColor() : Color3B::WHITE;
    return displayedColorFrom(inherited);
}

// ---- transforms ----

AffineTransform Node::getNodeToParentTransform() const {
    const float radians = rotation_ * 3.14159265358979f / 180.f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const Vec2 anchor = getAnchorPointInPoints();
    Vec2 pos = position_;
    // The flag shifts only the placement: position then means the unscaled, unrotated lower-left
    // corner, while rotation and scale still turn about the anchor.
    if (ignoreAnchorPointForPosition_) pos += anchor;
    AffineTransform t;
    // Clockwise rotation with y up, then scale, around the anchor point.
    t.a = c * scaleX_;
    t.b = -s * scaleX_;
    t.c = s * scaleY_;
    t.d = c * scaleY_;
    // The translation makes the anchor land on pos. For size 100 x 50, anchor (0.5, 0.5), scale 2,
    // no rotation and pos (200, 100), the anchor is (50, 25), so tx = 200 - 100 = 100 and ty = 100
    // - 50 = 50.
    t.tx = pos.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = pos.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each parent multiplies from the left, so a point passes through the node's own transform
    // first and the root's last. Swapping the factors would give a different result.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

Vec2 Node::convertToNodeSpace(const Vec2& world) const { return getWorldToNodeTransform().apply(world); }
Vec2 Node::convertToWorldSpace(const Vec2& local) const { return getNodeToWorldTransform().apply(local); }
// The AR forms measure from the anchor point instead of the lower-left corner.
Vec2 Node::convertToNodeSpaceAR(const Vec2& world) const { return convertToNodeSpace(world) - getAnchorPointInPoints(); }
Vec2 Node::convertToWorldSpaceAR(const Vec2& local) const {
    return convertToWorldSpace(local + getAnchorPointInPoints());
}
Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2();
}

// ---- life cycle ----

void Node::onEnter() {
    // Set first, so that a child added by a callback during the walk is entered at once by
    // insertChild; the running_ check below then keeps it from being entered twice.
    running_ = true;
    // A node paused explicitly stays paused when it enters; resume() starts it later.
    if (!paused_) {
        Director::getInstance()->getScheduler()->resumeTarget(this);
        Director::getInstance()->getActionManager()->resumeTarget(this);
    }
    sortChildrenIfNeeded();
    // A child's onEnter may add or remove siblings; walk a retained snapshot.
    std::vector<RefPtr<Node>> snapshot(children_.begin(), children_.end());
    for (const RefPtr<Node>& child : snapshot)
        if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onExit() {
    // paused_ is left alone, so a later onEnter can tell an explicit pause from having been off
    // the scene.
    running_ = false;
    Director::getInstance()->getScheduler()->pauseTarget(this);
    Director::getInstance()->getActionManager()->pauseTarget(this);
    std::vector<RefPtr<Node>> snapshot(children_.begin(), children_.end());
    for (const RefPtr<Node>& child : snapshot)
        if (child->parent_ == this && child->running_) child->onExit();
}

// ---- actions ----

Action* Node::runAction(Action* action) {
    if (!action) {
        Log::error("Node::runAction: null action ignored");
        return nullptr;
    }
    // An action given to a node that is not running is added paused and starts when onEnter
    // resumes the target, so it may be set up before addChild.
    Director::getInstance()->getActionManager()->addAction(action, this, !running_ || paused_);
    return action;
}

void Node::stopAllActions() { Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { Director::getInstance()->getActionManager()->removeAction(action); }
void Node::stopActionByTag(int tag) { Director::getInstance()->getActionManager()->removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) {
    Director::getInstance()->getActionManager()->removeAllActionsByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const {
    return Director::getInstance()->getActionManager()->getActionByTag(tag, this);
}
std::size_t Node::getNumberOfRunningActions() const {
    return Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// ---- scheduled calls ----

namespace {
// The callback keeps its node alive while it runs, so a node may remove itself inside it.
Scheduler::Callback keepingAlive(Node* node, std::function<void(float)> fn) {
    // The closure stores a plain pointer, because a counted one would keep the node alive as long
    // as the call stays scheduled. The reference is taken only for the duration of a call.
    return [node, fn = std::move(fn)](float dt) {
        RefPtr<Node> keep(node);
        fn(dt);
    };
}
}  // namespace

void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
    Director::getInstance()->getScheduler()->schedule(keepingAlive(this, std::move(fn)), this, 0.f, 0, delay,
                                                     !running_ || paused_, key);
}

void Node::schedule(std::function<void(float)> fn, float interval, const std::string& key) {
    Director::getInstance()->getScheduler()->schedule(keepingAlive(this, std::move(fn)), this, interval,
                                                     Scheduler::REPEAT_FOREVER, 0.f, !running_ || paused_, key);
}

void Node::unschedule(const std::string& key) { Director::getInstance()->getScheduler()->unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const {
    return Director::getInstance()->getScheduler()->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() { Director::getInstance()->getScheduler()->unscheduleAllForTarget(this); }

void Node::scheduleUpdate() {
    // The fixed key lets unscheduleUpdate find this entry among the node's other scheduled calls.
    schedule([this](float dt) { update(dt); }, 0.f, kUpdateKey);
}

void Node::unscheduleUpdate() { unschedule(kUpdateKey); }

void Node::pause() {
    // The flag outlasts this call: actions and calls added later start paused too. Children are
    // not paused.
    paused_ = true;
    Director* director = Director::getInstance();
    director->getScheduler()->pauseTarget(this);
    director->getActionManager()->pauseTarget(this);
    director->getEventDispatcher()->pauseEventListenersForTarget(this, true);
}

void Node::resume() {
    paused_ = false;
    Director* director = Director::getInstance();
    director->getEventDispatcher()->pauseEventListenersForTarget(this, false);
    // Off the scene, only the flag and the listeners change; timers and actions wait for onEnter.
    if (!running_) return;
    director->getScheduler()->resumeTarget(this);
    director->getActionManager()->resumeTarget(this);
}

// ---- drawing ----

void Node::visit(Renderer& renderer, const AffineTransform& parentWorld, std::uint8_t parentOpacity,
                 Color3B parentColor) {
    // A hidden node hides its whole subtree, whatever the children's own flags say.
    if (!visible_) return;
    drawSubtree(renderer, parentWorld * getNodeToParentTransform(), displayedOpacityFrom(parentOpacity),
                displayedColorFrom(parentColor));
}

void Node::drawSubtree(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity, Color3B color) {
    sortChildrenIfNeeded();
    // 255 and white are neutral in mul8, so below a node that does not cascade the children show
    // their own values.
    const std::uint8_t passOpacity = cascadeOpacity_ ? opacity : 255;
    const Color3B passColor = cascadeColor_ ? color : Color3B::WHITE;
    const float level = DrawOrder::currentLevel();
    const std::vector<Node*>& children = children_;  // drawing never changes the tree
    std::size_t i = 0;
    // Children with negative z draw behind the node, the rest in front. The list must be sorted
    // for one index to split it: with z -1, 0, 2 the loop stops at index 1, the node draws, then
    // the other two follow. Children of another global level are left out of this pass.
    for (; i < children.size() && children[i]->localZOrder_ < 0; ++i)
        if (!DrawOrder::drawsElsewhere(children[i], level)) children[i]->visit(renderer, world, passOpacity, passColor);
    draw(renderer, world, opacity, color);
    for (; i < children.size(); ++i)
        if (!DrawOrder::drawsElsewhere(children[i], level)) children[i]->visit(renderer, world, passOpacity, passColor);
}

std::string Node::getKind() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter. If it fails, the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string kind = status == 0 && demangled ? demangled.get() : mangled;
    const auto colon = kind.rfind("::");
    // Only the part after the last "::" is kept, so eng::Menu gives Menu.
    return colon == std::string::npos ? kind : kind.substr(colon + 2);
}

}  // namespace eng
