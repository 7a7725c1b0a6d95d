/*
 * A tick steps the actions, then runs the updates, then the timers. What these call may add or
 * remove entries during a pass, so a removal only nulls its entry, which the next pass over that
 * list sweeps out. Additions go to the end and wait for the next pass, as each pass fixes its
 * count beforehand. Actions are also linked in a list per node, which spares a search through them
 * all.
 */
#include "engine/Scheduler.h"

#include <algorithm>

namespace engine {

void Scheduler::tick(float dt) {
    stepActions(dt);
    runUpdates(dt);
    runTimers(dt);
}

void Scheduler::addAction(Action* action, const Node* node) {
    if (action->slot_ != Action::kUnscheduled) unschedule(action);
    action->slot_ = actions_.size();
    actions_.emplace_back(action);
    NodeActions& ofNode = actionsOf_[node];
    action->scheduledOn_ = node;
    action->previousOnNode_ = ofNode.last;
    action->nextOnNode_ = nullptr;
    (ofNode.last ? ofNode.last->nextOnNode_ : ofNode.first) = action;
    ofNode.last = action;
}

// The action must be scheduled, as its node's entry is used unchecked. Its slot is left as a hole,
// so that the slots of the others stay true.
void Scheduler::unschedule(Action* action) {
    const auto ofNode = actionsOf_.find(action->scheduledOn_);
    (action->previousOnNode_ ? action->previousOnNode_->nextOnNode_ : ofNode->second.first) =
        action->nextOnNode_;
    (action->nextOnNode_ ? action->nextOnNode_->previousOnNode_ : ofNode->second.last) =
        action->previousOnNode_;
    if (!ofNode->second.first) actionsOf_.erase(ofNode);
    action->scheduledOn_ = nullptr;
    action->previousOnNode_ = action->nextOnNode_ = nullptr;
    actions_[std::exchange(action->slot_, Action::kUnscheduled)] = nullptr;
}

void Scheduler::removeAction(Action* action) {
    if (action->slot_ == Action::kUnscheduled) return;
    // Its callbacks may hold the last reference to a node, which must not die inside this call.
    action->autorelease();
    unschedule(action);
    // It is off the lists by now, so removing it again from within stop() does nothing.
    action->stop();
}

void Scheduler::removeActions(const Node* node) {
    const auto ofNode = actionsOf_.find(node);
    if (ofNode == actionsOf_.end()) return;
    // Stopping one may stop or add others.
    std::vector<Ref<Action>> running;
    for (Action* action = ofNode->second.first; action; action = action->nextOnNode_)
        running.emplace_back(action);
    for (Action* action : running) {
        // Stopping an earlier one may have changed this one's target.
        if (action->target() == node) removeAction(action);
    }
}

Action* Scheduler::findAction(const Node* node, const std::function<bool(const Action&)>& matches) const {
    const auto ofNode = actionsOf_.find(node);
    if (ofNode == actionsOf_.end()) return nullptr;
    for (Action* action = ofNode->second.first; action; action = action->nextOnNode_) {
        if (action->target() == node && matches(*action)) return action;
    }
    return nullptr;
}

// A node has one update at most: adding it again only changes its priority.
void Scheduler::addUpdate(Node* node, int priority) {
    const auto entry = std::ranges::find(updates_, node, &Update::node);
    if (entry == updates_.end()) {
        updates_.push_back({node, priority});
    } else {
        entry->priority = priority;
    }
}

void Scheduler::removeUpdate(const Node* node) {
    for (Update& update : updates_) {
        if (update.node == node) update.node = nullptr;
    }
}

void Scheduler::addTimer(Node* node, std::string_view name, std::function<void(float)> callback,
                         float interval) {
    removeTimer(node, name);
    // Held by pointer, so a timer stays in place when its callback adds others and the vector
    // grows.
    timers_.push_back(std::make_unique<Timer>(Timer{node, std::string(name), std::move(callback), interval}));
}

void Scheduler::removeTimer(const Node* node, std::string_view name) {
    for (const auto& timer : timers_) {
        if (timer->node == node && timer->name == name) timer->node = nullptr;
    }
}

void Scheduler::removeTimers(const Node* node) {
    for (const auto& timer : timers_) {
        if (timer->node == node) timer->node = nullptr;
    }
}

void Scheduler::stepActions(float dt) {
    std::erase(actions_, nullptr);
    // The sweep shifts actions down: of A, a hole and C, C moves from slot 2 to 1.
    for (std::size_t i = 0; i < actions_.size(); ++i) actions_[i]->slot_ = i;
    for (std::size_t i = 0, count = actions_.size(); i < count; ++i) {
        const Ref<Action> action = actions_[i];
        if (!action || action->target()->isSuspended()) continue;
        const Ref<Node> node = action->target();
        action->step(dt);
        // A step may have unscheduled the action, or added it anew in another slot, where it must
        // stay.
        if (!action->isRunning() && action->slot_ == i) unschedule(action);
    }
}

void Scheduler::runUpdates(float dt) {
    std::erase_if(updates_, [](const Update& update) { return !update.node; });
    if (!std::ranges::is_sorted(updates_, {}, &Update::priority)) {
        // Lower priorities run first, and the stable sort keeps equal ones in their order.
        std::ranges::stable_sort(updates_, {}, &Update::priority);
    }
    for (std::size_t i = 0, count = updates_.size(); i < count; ++i) {
        const Ref<Node> node = updates_[i].node;
        if (node && !node->isSuspended()) node->update(dt);
    }
}

void Scheduler::runTimers(float dt) {
    std::erase_if(timers_, [](const auto& timer) { return !timer->node; });
    for (std::size_t i = 0, count = timers_.size(); i < count; ++i) {
        Timer& timer = *timers_[i];
        const Ref<Node> node = timer.node;
        if (!node || node->isSuspended()) continue;
        timer.elapsed += dt;
        // Fires once a tick at most, with the whole time elapsed, and carries nothing over: at an
        // interval of 0.5 and ticks of 0.2, the third tick passes about 0.6 and counting restarts
        // at 0.
        if (timer.elapsed >= timer.interval) timer.callback(std::exchange(timer.elapsed, 0.0f));
    }
}

}  // namespace engine
