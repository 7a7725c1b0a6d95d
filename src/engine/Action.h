#pragma once

#include <cstddef>

#include "engine/Node.h"

namespace engine {

// A change of a node over time. It can be run again from its start, but on one node at a time: run a
// clone() elsewhere.
class Action : public Object {
public:
    // Seconds; infinite for one that never ends.
    float duration() const { return duration_; }
    // The node it is running on, or null.
    Node* target() const { return target_; }
    bool isRunning() const { return target_ != nullptr; }
    // Whether its last run came to its end, as opposed to being stopped or not yet over.
    bool isDone() const { return done_; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // A new autoreleased action that does the same and is not running.
    virtual Action* clone() const = 0;

    // For the scheduler, and for actions made of others.

    void start(Node* target);
    // Shows the state at so many seconds after the start.
    virtual void seek(double time) = 0;
    // Seeks on by dt, and stops at the end.
    void step(float dt);
    void stop();

protected:
    explicit Action(float duration) : duration_(duration > 0 ? duration : 0) {}
    Action(const Action& other) : Object(other), duration_(other.duration_), tag_(other.tag_) {}

    virtual void onStart() {}
    virtual void onStop() {}

    // Changes with every start and stop, so that an action can tell that a callback has done either to it.
    unsigned run() const { return run_; }

private:
    float duration_;
    int tag_ = kNoTag;
    Node* target_ = nullptr;
    double elapsed_ = 0;
    unsigned run_ = 0;
    bool done_ = false;

    // The scheduler's bookkeeping: where the action stands in its list, and the other actions run on the
    // same node, so that a node's actions are found without a search of all of them.
    friend class Scheduler;
    static constexpr std::size_t kUnscheduled = static_cast<std::size_t>(-1);
    std::size_t slot_ = kUnscheduled;
    const Node* scheduledOn_ = nullptr;
    Action* previousOnNode_ = nullptr;
    Action* nextOnNode_ = nullptr;
};

// An action that is a function of its progress.
class Tween : public Action {
public:
    void seek(double time) final { update(duration() > 0 ? static_cast<float>(time / duration()) : 1); }

protected:
    using Action::Action;

    // t runs from 0 to 1.
    virtual void update(float t) = 0;
};

}  // namespace engine
