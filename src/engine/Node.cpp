/*
 * Keeps the scene tree: a node's place and transform, its children in z order, and its actions and
 * timers. addChild() and removeFromParent() pass entering and leaving down the tree, while visit()
 * walks it to draw. Children and scheduled callbacks may change the tree during such walks, so the
 * loops here work on copies or find their place again.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/Renderer.h"
#include "engine/Scheduler.h"

namespace engine {

Node::~Node() {
    stopEverything();
    // A child that is held elsewhere outlives this node and must not point back to it.
    for (Node* child : children_) child->parent_ = nullptr;
}

Transform Node::transformToParent() const {
    Transform transform{{scale_.x, 0}, {0, scale_.y}, {}};
    if (rotation_ != 0) {
        float cosine = std::cos(toRadians(rotation_));
        float sine = std::sin(toRadians(rotation_));
        // Turned by right angles, a picture's edges stay exactly upright.
        if (std::fmod(rotation_, 90.0f) == 0) {
            // In floats the cosine of 90 degrees is tiny but not zero, which would tilt the edges
            // slightly.
            cosine = std::round(cosine);
            sine = std::round(sine);
        }
        transform.xAxis = Point{cosine, -sine} * scale_.x;
        transform.yAxis = Point{sine, cosine} * scale_.y;
    }
    const Point pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    const Point pivotInParent = placedByCorner_ ? position_ + pivot : position_;
    // The origin is still zero in apply(), so this puts the pivot, shifted by the camera, at
    // pivotInParent. With scale 2, pivot (10, 10), position (100, 50) and no camera, the origin is
    // (80, 30).
    transform.origin = pivotInParent - transform.apply(pivot + camera_);
    return transform;
}

Rect Node::boundingBox() const {
    return transformToParent().bounds({0, 0, contentSize_.width, contentSize_.height});
}

Node* Node::childByTag(int tag) const {
    const auto child = std::ranges::find(children_, tag, [](const Node* node) { return node->tag_; });
    return child == children_.end() ? nullptr : child->get();
}

void Node::addChild(Node* child, int z) {
    if (!child) return;
    // Leaving an old parent also stops the child's actions, update and timers, so they do not move
    // along with it.
    child->removeFromParent();
    insertChild(child, z);
    child->parent_ = this;
    if (running_) child->onEnter();
}

void Node::reorderChild(Node* child, int z) {
    if (!child || child->parent_ != this) return;
    // The list's own reference goes with the erase, and may be the last one.
    Ref<Node> held = child;
    std::erase(children_, child);
    insertChild(std::move(held), z);
}

void Node::insertChild(Ref<Node> child, int z) {
    child->z_ = z;
    // Among equal z the newcomer goes last and is drawn on top, so reordering a child to the z it
    // already has still raises it above its equals.
    const auto place = std::ranges::upper_bound(children_, z, {}, [](const Node* node) { return node->z_; });
    children_.insert(place, std::move(child));
}

void Node::removeFromParent() {
    if (!parent_) return;
    // Whoever asked may be a member of this very node, or be visiting it.
    autorelease();
    // onExit() and cleanup() run while parent_ is still set, so overrides can reach the parent.
    if (running_) onExit();
    cleanup();
    std::erase(std::exchange(parent_, nullptr)->children_, this);
}

void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

void Node::onEnter() {
    // Set before the loop, so that addChild() itself enters a child added meanwhile, which the
    // copy below lacks.
    running_ = true;
    suspended_ = false;
    // A child's own onEnter() may add siblings.
    for (Node* child : std::vector(children_)) {
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onExit() {
    running_ = false;
    suspended_ = true;
    for (Node* child : std::vector(children_)) {
        if (child->running_) child->onExit();
    }
}

void Node::cleanup() {
    stopEverything();
    for (Node* child : children_) child->cleanup();
}

void Node::visit() {
    if (!visible_) return;
    Renderer& output = renderer();
    const Transform outer = output.transform();
    // While drawing is disabled the transform is left alone, but the children are still visited.
    if (output.isEnabled()) output.setTransform(outer * transformToParent());
    visitContent();
    output.setTransform(outer);
}

void Node::visitContent() {
    bool drawn = false;
    for (std::size_t i = 0; i < children_.size();) {
        Node* child = children_[i];
        // The node draws itself between its children of negative z and the rest: with children at
        // -1, 0 and 2 the order is -1, the node, 0, 2. The child is then fetched anew, as draw()
        // may have changed the list.
        if (!drawn && child->z_ >= 0) {
            drawn = true;
            draw();
            continue;
        }
        child->visit();
        // The game's logic runs in here too, and may have changed the list.
        if (i < children_.size() && children_[i] == child) {
            ++i;
        } else if (child->parent_ == this) {
            // The child has moved: if it went from index 1 to 2, the walk goes on at 3. For a
            // child that has left, i stays, since the next one slid into its place.
            i = std::find(children_.begin(), children_.end(), child) - children_.begin() + 1;
        }
    }
    if (!drawn) draw();
}

Action* Node::runAction(Action* action) {
    // Keeps the action alive if stopping it on its former target drops the other references.
    const Ref<Action> held = action;
    if (action->isRunning()) action->target()->stopAction(action);
    everScheduled_ = true;
    scheduler().addAction(action, this);
    action->start(this);
    return action;
}

void Node::stopAction(Action* action) {
    if (action && action->target() == this) scheduler().removeAction(action);
}

void Node::stopAllActions() {
    if (everScheduled_) scheduler().removeActions(this);
}

Action* Node::actionByTag(int tag) const {
    return scheduler().findAction(this, [tag](const Action& action) { return action.tag() == tag; });
}

bool Node::hasActions() const {
    return scheduler().findAction(this, [](const Action&) { return true; }) != nullptr;
}

void Node::scheduleUpdate(int priority) {
    everScheduled_ = true;
    scheduler().addUpdate(this, priority);
}

void Node::unscheduleUpdate() {
    scheduler().removeUpdate(this);
}

void Node::schedule(std::string_view name, std::function<void(float)> callback, float interval) {
    everScheduled_ = true;
    scheduler().addTimer(this, name, std::move(callback), interval);
}

void Node::unschedule(std::string_view name) {
    scheduler().removeTimer(this, name);
}

void Node::stopEverything() {
    // Spares nodes that never scheduled anything the scheduler's searches. Whatever adds to the
    // scheduler must set the flag first, or its entries would outlive the node.
    if (!std::exchange(everScheduled_, false)) return;
    scheduler().removeActions(this);
    scheduler().removeUpdate(this);
    scheduler().removeTimers(this);
}

}  // namespace engine
