#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Object.h"

namespace engine {

class Action;

inline constexpr int kNoTag = -1;

// An element of the scene graph. y is up and rotation is in degrees clockwise. Visibility is inherited;
// opacity and colour are not.
class Node : public Object {
public:
    Node() = default;
    Node(const Node&) = delete;
    ~Node() override;

    // The second step of construction, run by makeNode().
    virtual bool init() { return true; }

    // Placement.

    Point position() const { return position_; }
    void setPosition(Point position) { position_ = position; }
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    float scale() const { return scale_.x; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    // The pivot, as a fraction of the content size.
    Point anchor() const { return anchor_; }
    void setAnchor(Point anchor) { anchor_ = anchor; }
    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size) { contentSize_ = size; }
    // Shifts the content before the scale: a child at p lands at position + scale * (p - camera).
    Point camera() const { return camera_; }
    void setCamera(Point center) { camera_ = center; }

    Transform transformToParent() const;
    // Around the content, in the parent's coordinates.
    Rect boundingBox() const;

    // Looks.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    std::uint8_t opacity() const { return color_.a; }
    virtual void setOpacity(std::uint8_t opacity) { color_.a = opacity; }
    // The tint. Its alpha is the opacity, which setColor() leaves alone.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color.withAlpha(color_.a); }

    // The tree. Children draw by z, then in order of adding; those below z 0 before their parent.

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int z() const { return z_; }
    Node* parent() const { return parent_; }
    const std::vector<Ref<Node>>& children() const { return children_; }
    Node* childByTag(int tag) const;

    void addChild(Node* child, int z = 0);
    void reorderChild(Node* child, int z);
    // Also ends the actions and updates of the node and its descendants. It lives until the frame ends.
    void removeFromParent();
    void removeAllChildren();

    // Whether the node is part of the running scene.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();
    // Ends the actions, updates and timers of the node and its descendants.
    void cleanup();

    // Draws the node and its children, if visible. Runs even while the renderer is disabled.
    virtual void visit();
    // Draws the node itself, in its own coordinates.
    virtual void draw() {}

    // Time. All of it waits while the node is suspended, as it is outside the running scene.

    // Starts the action from its beginning, and returns it.
    Action* runAction(Action* action);
    // Null, or an action that does not run here, is ignored.
    void stopAction(Action* action);
    void stopAllActions();
    Action* actionByTag(int tag) const;
    bool hasActions() const;

    // Has update() called every frame, lower priorities first.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}

    // Calls back with the time since the last call, at most once a frame. Replaces a timer of that name.
    void schedule(std::string_view name, std::function<void(float)> callback, float interval = 0);
    void unschedule(std::string_view name);

    bool isSuspended() const { return suspended_; }
    void setSuspended(bool suspended) { suspended_ = suspended; }

protected:
    // For layers and scenes: the position is the lower left corner, and the anchor only the pivot.
    void placeByCorner() { placedByCorner_ = true; }

private:
    void insertChild(Ref<Node> child, int z);
    void visitContent();
    void stopEverything();

    Point position_;
    Point scale_{1, 1};
    Point anchor_;
    Point camera_;
    Size contentSize_;
    float rotation_ = 0;
    Color color_;
    int tag_ = kNoTag;
    int z_ = 0;
    bool visible_ = true;
    bool placedByCorner_ = false;
    bool running_ = false;
    bool suspended_ = true;
    bool everScheduled_ = false;  // spares most nodes the search of the scheduler's lists
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
};

// A new autoreleased node after its init(), or null when that fails.
template <std::derived_from<Node> T, class... Args>
T* makeNode(Args&&... args) {
    T* node = make<T>(std::forward<Args>(args)...);
    return node->init() ? node : nullptr;
}

}  // namespace engine
