/*
 * Builds the basic actions: waits, calls, property changes and frame animations. Each factory
 * returns a Tween, which turns elapsed time into progress from 0 to 1 and passes it to update().
 * Property changes share one template, given a function that picks the two end values and one that
 * applies a value to the node.
 */
#include "engine/Actions.h"

#include <algorithm>

#include "engine/Sprite.h"

namespace engine {
namespace {

// Also serves as a plain delay when the callback is empty. With a duration of 0, Tween::seek()
// passes a progress of 1 and the callback runs at once.
class Call : public Tween {
public:
    Call(float duration, std::function<void()> callback) : Tween(duration), callback_(std::move(callback)) {}
    Action* clone() const override { return make<Call>(*this); }

private:
    void update(float) override {
        if (callback_) callback_();
    }

    std::function<void()> callback_;
};

// Takes one property of the node from one value to another. `ends` picks both when the action starts.
template <class Ends, class Apply>
class Change : public Tween {
public:
    Change(float duration, Ends ends, Apply apply) : Tween(duration), ends_(ends), apply_(apply) {}
    // The copy carries the old range along, but onStart() replaces it before the copy runs.
    Action* clone() const override { return make<Change>(*this); }

private:
    // Reading the node here, not when the action is built, lets a relative move run again from
    // where it ended. An offset of 10 from x = 5 gives 5 to 15, and the next run gives 15 to 25.
    void onStart() override { range_ = ends_(*target()); }
    void update(float t) override { apply_(*target(), mix(range_.first, range_.second, t)); }

    Ends ends_;
    Apply apply_;
    std::invoke_result_t<Ends, const Node&> range_{};
};

// Deduces the lambda's type, which callers cannot name.
template <class Ends, class Apply>
Action* change(float duration, Apply apply, Ends ends) {
    return make<Change<Ends, Apply>>(duration, ends, apply);
}

void applyPosition(Node& node, Point position) {
    node.setPosition(position);
}
void applyScale(Node& node, Point scale) {
    node.setScale(scale.x, scale.y);
}
void applyRotation(Node& node, float degrees) {
    node.setRotation(degrees);
}
void applyOpacity(Node& node, float opacity) {
    // Clamped first, because converting a float outside a byte's range is undefined. Fractions are
    // cut off, so 127.5 becomes 127.
    node.setOpacity(static_cast<std::uint8_t>(std::clamp(opacity, 0.0f, 255.0f)));
}

class Animate : public Tween {
public:
    explicit Animate(FrameAnimation* animation)
        : Tween(static_cast<float>(animation->frames.size()) * animation->frameDelay),
          animation_(animation) {}
    Action* clone() const override { return make<Animate>(*this); }

private:
    // Null when the node is not a sprite; update() then does nothing.
    void onStart() override { sprite_ = dynamic_cast<Sprite*>(target()); }

    void update(float t) override {
        const auto& frames = animation_->frames;
        if (!sprite_ || frames.empty()) return;
        // The nudge keeps a frame that is due exactly now from being rounded into the one before.
        const float due = std::max(t, 0.0f) * static_cast<float>(frames.size()) + 1e-4f;
        // With 4 frames, t = 0.5 gives 2.0001 and so index 2. At t = 1 the result is index 4,
        // which the minimum brings back to 3, the last frame.
        sprite_->setDisplayFrame(frames[std::min(static_cast<std::size_t>(due), frames.size() - 1)]);
    }

    Ref<FrameAnimation> animation_;
    Sprite* sprite_ = nullptr;
};

}  // namespace

Action* delay(float duration) {
    return make<Call>(duration, nullptr);
}

Action* call(std::function<void()> callback) {
    return make<Call>(0.0f, std::move(callback));
}

Action* moveTo(float duration, Point position) {
    return change(duration, applyPosition, [=](const Node& node) {
        return std::pair{node.position(), position};
    });
}

Action* moveBy(float duration, Point offset) {
    return change(duration, applyPosition, [=](const Node& node) {
        return std::pair{node.position(), node.position() + offset};
    });
}

Action* scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Action* scaleTo(float duration, float x, float y) {
    return change(duration, applyScale, [=](const Node& node) {
        return std::pair{Point{node.scaleX(), node.scaleY()}, Point{x, y}};
    });
}

Action* rotateBy(float duration, float degrees) {
    return change(duration, applyRotation, [=](const Node& node) {
        return std::pair{node.rotation(), node.rotation() + degrees};
    });
}

Action* fadeIn(float duration) {
    return change(duration, applyOpacity, [](const Node&) { return std::pair{0.0f, 255.0f}; });
}

Action* fadeOut(float duration) {
    return change(duration, applyOpacity, [](const Node&) { return std::pair{255.0f, 0.0f}; });
}

Action* fadeTo(float duration, std::uint8_t opacity) {
    return change(duration, applyOpacity, [=](const Node& node) {
        // Spelled out as floats because the wanted opacity is a byte, while the steps between need
        // fractions.
        return std::pair<float, float>{node.opacity(), opacity};
    });
}

Action* animate(FrameAnimation* animation) {
    return make<Animate>(animation);
}

}  // namespace engine
