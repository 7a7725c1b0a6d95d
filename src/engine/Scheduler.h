#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Action.h"

namespace engine {

// Runs the actions, updates and timers of all nodes; use it through Node. It holds no node: one that dies
// takes its entries with it. Anything may be added or removed from inside a callback, and what is added
// there waits for the next round of its kind.
class Scheduler {
public:
    void tick(float dt);

    void addAction(Action* action);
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

    void stepActions(float dt);
    void runUpdates(float dt);
    void runTimers(float dt);

    // A removed entry is blanked, and erased only between two rounds.
    std::vector<Ref<Action>> actions_;
    std::vector<Update> updates_;
    std::vector<std::unique_ptr<Timer>> timers_;
};

Scheduler& scheduler();

}  // namespace engine
