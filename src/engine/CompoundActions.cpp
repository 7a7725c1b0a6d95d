#include <algorithm>
#include <limits>

#include "engine/Actions.h"

namespace engine {
namespace {

// An action made of others. A copy gets copies of them.
class Compound : public Action {
protected:
    Compound(float duration, const std::vector<Action*>& parts)
        : Action(duration), parts_(parts.begin(), parts.end()) {}
    Compound(const Compound& other) : Action(other) {
        for (const Action* part : other.parts_) parts_.emplace_back(part->clone());
    }

    void onStop() override {
        for (Action* part : parts_) part->stop();
    }

    // Brings a part to a time of its own, starting it if need be. Returns whether it has ended and this
    // action is still on the same run, so that what follows may go on.
    bool finishes(Action* part, double time) {
        const unsigned thisRun = run();
        if (!part->isRunning()) part->start(target());
        part->seek(std::min<double>(time, part->duration()));
        if (run() != thisRun || time < part->duration()) return false;
        part->stop();
        return true;
    }

    // At the very end every part must end too, however their durations were rounded when added up.
    double since(double start, double time) const {
        return time >= duration() ? std::numeric_limits<double>::infinity() : time - start;
    }

    std::vector<Ref<Action>> parts_;
};

class Sequence : public Compound {
public:
    Sequence(float duration, const std::vector<Action*>& steps) : Compound(duration, steps) {}
    Action* clone() const override { return make<Sequence>(*this); }

    void seek(double time) override {
        while (current_ < parts_.size() && finishes(parts_[current_], since(currentStart_, time))) {
            currentStart_ += parts_[current_++]->duration();
        }
    }

private:
    void onStart() override {
        current_ = 0;
        currentStart_ = 0;
    }

    std::size_t current_ = 0;
    double currentStart_ = 0;
};

class Spawn : public Compound {
public:
    Spawn(float duration, const std::vector<Action*>& parts) : Compound(duration, parts) {}
    Action* clone() const override { return make<Spawn>(*this); }

    void seek(double time) override {
        const unsigned thisRun = run();
        for (Action* part : parts_) {
            if (part->isRunning()) finishes(part, time);
            if (run() != thisRun) return;
        }
    }

private:
    void onStart() override {
        for (Action* part : parts_) part->start(target());
    }
};

class Repeat : public Compound {
public:
    static constexpr double kForever = std::numeric_limits<double>::infinity();

    Repeat(Action* action, double times)
        : Compound(static_cast<float>(times == kForever ? kForever : times * action->duration()), {action}),
          times_(times) {}
    Action* clone() const override { return make<Repeat>(*this); }

    void seek(double time) override {
        // There would be no end to catching up on rounds this short, so they run once a step.
        constexpr float kShortestRound = 1e-3f;
        Action* round = parts_.front();
        if (times_ == kForever && round->duration() < kShortestRound) {
            finishes(round, round->duration());
            return;
        }
        while (rounds_ < times_ && finishes(round, since(roundStart_, time))) {
            ++rounds_;
            roundStart_ += round->duration();
        }
    }

private:
    void onStart() override {
        rounds_ = 0;
        roundStart_ = 0;
    }

    double times_;
    double rounds_ = 0;
    double roundStart_ = 0;
};

class Ease : public Compound {
public:
    using Curve = std::function<float(float)>;

    Ease(Action* action, Curve curve) : Compound(action->duration(), {action}), curve_(std::move(curve)) {}
    Action* clone() const override { return make<Ease>(*this); }

    void seek(double time) override {
        const bool ended = time >= duration();
        parts_.front()->seek(ended ? duration() : duration() * curve_(static_cast<float>(time / duration())));
    }

private:
    void onStart() override { parts_.front()->start(target()); }

    Curve curve_;
};

// A curve that speeds up, turned into one that slows down and into one that does both.
Ease::Curve reversed(const Ease::Curve& in) {
    return [in](float t) { return 1 - in(1 - t); };
}

Ease::Curve mirrored(const Ease::Curve& in) {
    return [in](float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

Ease::Curve power(float rate) {
    return [rate](float t) { return std::pow(t, rate); };
}

float exponential(float t) {
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

float sine(float t) {
    return 1 - std::cos(toRadians(90 * t));
}

// A fall onto 1 and three rebounds, each half as long as the one before.
float bounce(float t) {
    constexpr float kFalls = 2.75f;  // the whole, in units of the first fall
    float sinceApex = t * kFalls;
    float halfLength = 1;
    while (sinceApex > halfLength && halfLength > 0.125f) {
        sinceApex -= halfLength * 1.5f;
        halfLength /= 2;
    }
    return 1 - halfLength * halfLength + sinceApex * sinceApex;
}

}  // namespace

Action* sequence(const std::vector<Action*>& steps) {
    double total = 0;
    for (const Action* step : steps) total += step->duration();
    return make<Sequence>(static_cast<float>(total), steps);
}

Action* spawn(const std::vector<Action*>& parts) {
    float longest = 0;
    for (const Action* part : parts) longest = std::max(longest, part->duration());
    return make<Spawn>(longest, parts);
}

Action* repeat(Action* action, int times) {
    return make<Repeat>(action, times);
}
Action* repeatForever(Action* action) {
    return make<Repeat>(action, Repeat::kForever);
}

Action* easeIn(Action* action, float rate) {
    return make<Ease>(action, power(rate));
}
Action* easeInOut(Action* action, float rate) {
    return make<Ease>(action, mirrored(power(rate)));
}
Action* easeExponentialIn(Action* action) {
    return make<Ease>(action, exponential);
}
Action* easeExponentialOut(Action* action) {
    return make<Ease>(action, reversed(exponential));
}
Action* easeExponentialInOut(Action* action) {
    return make<Ease>(action, mirrored(exponential));
}
Action* easeSineOut(Action* action) {
    return make<Ease>(action, reversed(sine));
}
Action* easeSineInOut(Action* action) {
    return make<Ease>(action, mirrored(sine));
}
Action* easeBounceIn(Action* action) {
    return make<Ease>(action, reversed(bounce));
}

}  // namespace engine
