#pragma once
// The scene-graph node: hierarchy, geometry, colour, actions, scheduled calls and drawing.
// Children are kept sorted by local z-order, then by order of arrival; children with z < 0
// are drawn below their parent, the rest above it. A node is "running" while it is attached
// (through its ancestors) to the running scene.
//
// Removal during callbacks: a removed node is never freed on the spot. Its parent's reference
// goes to the autorelease pool, so a node taken away inside a callback of its own or of any
// node below it (a popup closed by its own button, key, action or timer) stays valid until that
// callback has returned; it is destroyed when the frame ends unless someone retained it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace eng {

class Action;
class Renderer;
class Scene;
class Touch;

/// A node of the scene graph.
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    ~Node() override;

    // Hierarchy
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    /// Detaches from the parent and stops the node's actions, calls and listeners; the node
    /// itself lives on until the frame ends (see above).
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    Node* getChildByName(const std::string& name) const;
    Node* getChildByTag(int tag) const;
    template <typename T>
    T* getChildByName(const std::string& name) const { return dynamic_cast<T*>(getChildByName(name)); }
    template <typename T>
    T* getChildByTag(int tag) const { return dynamic_cast<T*>(getChildByTag(tag)); }
    /// Children in drawing order (local z, then order of arrival).
    const std::vector<Node*>& getChildren() const;
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    /// The scene at the root of this node's tree, or null when the root is not a scene.
    Scene* getScene() const;
    virtual void reorderChild(Node* child, int localZOrder);
    /// Stops actions and scheduled calls and drops the listeners of this node and its subtree.
    virtual void cleanup();

    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }
    /// Nodes with a higher global z-order draw (and take touches) above lower ones anywhere in
    /// the scene; equal values keep the scene-graph order.
    virtual void setGlobalZOrder(float z) { showChange(globalZOrder_, z); }
    float getGlobalZOrder() const { return globalZOrder_; }
    std::uint64_t getOrderOfArrival() const { return orderOfArrival_; }

    // Geometry (points, in the parent's space)
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void getPosition(float* x, float* y) const;
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;
    /// When set, the position names the lower-left corner of the content rather than the
    /// anchor point (scenes and layers); scaling and rotation still pivot on the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore) { showChange(ignoreAnchorPointForPosition_, ignore); }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    /// Degrees, clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }
    /// Visible itself and through every ancestor.
    bool isVisibleInTree() const;

    // Colour
    virtual void setOpacity(std::uint8_t opacity) { showChange(opacity_, opacity); }
    std::uint8_t getOpacity() const { return opacity_; }
    /// The opacity as drawn, after the ancestors that cascade theirs.
    std::uint8_t getDisplayedOpacity() const;
    virtual void setColor(const Color3B& color) { showChange(color_, color); }
    const Color3B& getColor() const { return color_; }
    Color3B getDisplayedColor() const;
    void setCascadeOpacityEnabled(bool enabled) { showChange(cascadeOpacity_, enabled); }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool enabled) { showChange(cascadeColor_, enabled); }
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }

    // Transforms
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    /// The content rectangle in the parent's space.
    Rect getBoundingBox() const;
    Vec2 convertToNodeSpace(const Vec2& world) const;
    Vec2 convertToWorldSpace(const Vec2& local) const;
    /// As above, relative to the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& world) const;
    Vec2 convertToWorldSpaceAR(const Vec2& local) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;

    // Life cycle
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();

    // Actions
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    /// Stops the first top-level action with the tag.
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // Scheduled calls (paused while the node is not running)
    /// Calls `fn` once after `delay` seconds; scheduling a pending key again replaces it.
    void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key);
    /// Calls `fn` every `interval` seconds (0: every frame) with the time since the last call.
    void schedule(std::function<void(float)> fn, float interval, const std::string& key);
    void schedule(std::function<void(float)> fn, const std::string& key) { schedule(std::move(fn), 0.f, key); }
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    /// Calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) {}
    /// Pauses or resumes the node's actions, calls and listeners.
    void pause();
    void resume();

    // Drawing
    /// Draws children with z < 0, the node itself, then the other children. `parentOpacity`
    /// and `parentColor` are what the parent cascades (white and 255 when it does not).
    /// Children on another global z level are left out: draw a whole subtree with DrawOrder::draw.
    virtual void visit(Renderer& renderer, const AffineTransform& parentWorld, std::uint8_t parentOpacity,
                       Color3B parentColor);
    /// Emits this node's own triangles.
    virtual void draw(Renderer& renderer, const AffineTransform& world, std::uint8_t displayedOpacity,
                      Color3B displayedColor) {}

    /// The node's content for scene queries (a label's text, a sprite's frame name).
    virtual std::string describe() const { return {}; }
    /// The class name (without namespace) for scene queries.
    std::string getKind() const;

    /// Applies a parent's cascaded opacity and colour to this node; returns what it shows.
    std::uint8_t displayedOpacityFrom(std::uint8_t parentOpacity) const;
    Color3B displayedColorFrom(Color3B parentColor) const;

protected:
    Node();
    /// What this node draws changed: the next frame is drawn, unless nobody can see the node
    /// (it is off the running scene or under a hidden node; it shows its state when it appears).
    void showChanged() const;
    /// Sets a field that shows on screen; a new value asks for the next frame to be drawn.
    template <typename T>
    void showChange(T& field, const T& value) {
        if (field == value) return;
        field = value;
        showChanged();
    }
    void sortChildrenIfNeeded() const;
    /// Draws the children with z < 0, this node, then the other children; children that draw
    /// at another global z level are left to DrawOrder. For subclasses that wrap drawing
    /// (clipping) in their own visit.
    void drawSubtree(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity, Color3B color);

private:
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, bool cleanup);
    void letGo(Node* child, bool cleanup);

    std::string name_;
    int tag_ = INVALID_TAG;
    int localZOrder_ = 0;
    float globalZOrder_ = 0.f;
    std::uint64_t orderOfArrival_ = 0;
    Node* parent_ = nullptr;
    mutable std::vector<Node*> children_;  // each retained
    mutable bool childrenDirty_ = false;

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    bool ignoreAnchorPointForPosition_ = false;
    float scaleX_ = 1.f;
    float scaleY_ = 1.f;
    float rotation_ = 0.f;
    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    Color3B color_ = Color3B::WHITE;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    void* userData_ = nullptr;
    bool running_ = false;
    bool paused_ = false;
};

}  // namespace eng
