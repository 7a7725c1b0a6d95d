#pragma once

#include <functional>
#include <vector>

#include "engine/Action.h"

// The stock of actions. All are autoreleased, and all times are in seconds.
namespace engine {

struct FrameAnimation;

Action* delay(float duration);
Action* call(std::function<void()> callback);
// Calls a member of an object that outlives the action, as the node that runs it does.
template <class T, class Base, class Result>
Action* call(T* object, Result (Base::*member)()) {
    return call([=] { (object->*member)(); });
}

Action* moveTo(float duration, Point position);
// Ends at the position it started from plus the offset.
Action* moveBy(float duration, Point offset);
Action* scaleTo(float duration, float scale);
Action* scaleTo(float duration, float x, float y);
Action* rotateBy(float duration, float degrees);

Action* fadeIn(float duration);                        // from 0 to 255
Action* fadeOut(float duration);                       // from 255 to 0
Action* fadeTo(float duration, std::uint8_t opacity);  // from the present opacity

// Shows the frames on a sprite, and leaves the last one showing.
Action* animate(FrameAnimation* animation);

// One after another. Leftover time is carried on, and no callback is skipped.
Action* sequence(const std::vector<Action*>& steps);
template <class... Steps>
Action* sequence(Action* first, Steps... rest) {
    return sequence(std::vector<Action*>{first, rest...});
}

// All at once, lasting as long as the longest.
Action* spawn(const std::vector<Action*>& parts);
template <class... Parts>
Action* spawn(Action* first, Parts... rest) {
    return spawn(std::vector<Action*>{first, rest...});
}

Action* repeat(Action* action, int times);
Action* repeatForever(Action* action);

Action* easeIn(Action* action, float rate);
Action* easeInOut(Action* action, float rate);
Action* easeExponentialIn(Action* action);
Action* easeExponentialOut(Action* action);
Action* easeExponentialInOut(Action* action);
Action* easeSineOut(Action* action);
Action* easeSineInOut(Action* action);
Action* easeBounceIn(Action* action);

}  // namespace engine
