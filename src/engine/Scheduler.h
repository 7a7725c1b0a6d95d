#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Action.h"

namespace engine {

// Runs the actions, updates and timers of all nodes; use it through Node. It holds no node: one that dies
// takes its entries with it. Anything may be added or removed from inside a callback, and what is added
// there waits for the next round of its kind.
class Scheduler {
public:
    void tick(float dt);

    // The action is about to be started on the node.
    void addAction(Action* action, const Node* node);
    void removeAction(Action* action);
    void removeActions(const Node* node);
    Action* findAction(const Node* node, const std::function<bool(const Action&)>& matches) const;

    void addUpdate(Node* node, int priority);
    void removeUpdate(const Node* node);

    void addTimer(Node* node, std::string_view name, std::function<void(float)> callback, float interval);
    void removeTimer(const Node* node, std::string_view name);
    void removeTimers(const Node* node);

private:
    struct Update {
        Node* node;
        int priority;
    };

    struct Timer {
        Node* node;
        std::string name;
        std::function<void(float)> callback;
        float interval;
        float elapsed = 0;
    };

    // The first and last action scheduled on a node; the others are linked in between, in the order of
    // the list.
    struct NodeActions {
        Action* first = nullptr;
        Action* last = nullptr;
    };

    // Takes the action out of the list and out of its node's actions, and lets go of it.
    void unschedule(Action* action);

    void stepActions(float dt);
    void runUpdates(float dt);
    void runTimers(float dt);

    // A removed entry is blanked, and erased only between two rounds.
    std::vector<Ref<Action>> actions_;
    std::unordered_map<const Node*, NodeActions> actionsOf_;
    std::vector<Update> updates_;
    std::vector<std::unique_ptr<Timer>> timers_;
};

Scheduler& scheduler();

}  // namespace engine
