/*
 * Carries an action from its start through timed steps to its end.
 */
#include "engine/Action.h"

#include <algorithm>

namespace engine {

void Action::start(Node* target) {
    stop();
    target_ = target;
    elapsed_ = 0;
    done_ = false;
    ++run_;
    onStart();
}

void Action::step(float dt) {
    const unsigned thisRun = run_;
    elapsed_ += dt;
    seek(std::min<double>(elapsed_, duration_));
    // A changed run means that seek() led to a stop or restart, which this step must not override.
    if (run_ != thisRun || elapsed_ < duration_) return;
    stop();
    done_ = true;
}

void Action::stop() {
    if (!target_) return;
    ++run_;
    onStop();
    target_ = nullptr;
}

}  // namespace engine
