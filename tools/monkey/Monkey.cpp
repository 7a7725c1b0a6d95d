/*
 * Turns dice rolls into touches and interruptions. touch() repeats a touch and a wait until enough
 * frames have run, while act() does one deed, which may also be an interruption or, in a level, a
 * spell of earnest play. Deeds come from weighted tables. Fingers put down stay in fingers_ from
 * one deed to the next until they are lifted or cancelled; a tap or a swipe brings its own finger
 * and ends it itself.
 */
#include "monkey/Monkey.h"

#include <algorithm>

#include "core/Prelude.h"
#include "monkey/Sight.h"

namespace vemo {
namespace {

constexpr std::size_t kMostFingers = 4;
constexpr float kOvershoot = 0.1f;  // of the surface: a mouse that is held can leave the window

// Seconds. The longest that a level catches up is among them.
constexpr float kOddFrameTimes[] = {0, 1e-6f, 0.004f, 0.025f, 0.05f, 0.1f, 0.5f, 0.51f, 3, 30};

}  // namespace

// The end is reckoned from the frames already played. A wait may run no frames, so several touches
// can share one, and the last wait can run past the end.
void Monkey::touch(int frames) {
    for (const int end = framesPlayed_ + frames; framesPlayed_ < end; wait()) touchOnce();
}

void Monkey::act() {
    if (levelOnShow() && dice_.oneIn(30)) playInEarnest();
    dice_.oneIn(12) ? interrupt() : touchOnce();
    wait();
}

void Monkey::touchOnce() {
    static constexpr Deed kDeeds[] = {
        {6, &Monkey::tap},        {2, &Monkey::swipe},      {3, &Monkey::putFingersDown},
        {5, &Monkey::moveFinger}, {6, &Monkey::liftFinger}, {1, &Monkey::cancelFingers},
    };
    (this->*dice_.pickByWeight(kDeeds).perform)();
}

void Monkey::tap() {
    const Touch finger = newFinger();
    send(TouchPhase::Began, finger);
    send(TouchPhase::Ended, finger);
}

void Monkey::swipe() {
    Touch finger = newFinger();
    const Point from = finger.location;
    const Point to = anywhere();
    const std::size_t steps = 1 + dice_.below(6);
    send(TouchPhase::Began, finger);
    for (std::size_t step = 1; step <= steps; ++step) {
        runFrames(1);
        // Reckoned from the starting point each time, so that the last step, with a share of 1,
        // lands exactly on `to`.
        finger.location = mix(from, to, static_cast<float>(step) / static_cast<float>(steps));
        send(TouchPhase::Moved, finger);
    }
    send(TouchPhase::Ended, finger);
}

// Sometimes two in one event.
void Monkey::putFingersDown() {
    // Marks where the new fingers begin, as only those may be reported as Began.
    const std::size_t before = fingers_.size();
    if (before >= kMostFingers) return;
    fingers_.push_back(newFinger());
    if (dice_.oneIn(4)) fingers_.push_back(newFinger());
    game_.engine().touches(TouchPhase::Began, Touches(fingers_).subspan(before));
}

void Monkey::moveFinger() {
    if (fingers_.empty()) return;
    Touch& finger = dice_.pick(fingers_);
    // Half the time the finger jumps the whole way, otherwise it creeps a twentieth of it.
    finger.location = mix(finger.location, anywhere(), dice_.oneIn(2) ? 1 : 0.05f);
    game_.engine().touches(TouchPhase::Moved, fingers_);
}

void Monkey::liftFinger() {
    if (fingers_.empty()) return;
    // Moved to the end so that pop_back() removes the right one, after its Ended has been sent.
    std::swap(dice_.pick(fingers_), fingers_.back());
    send(TouchPhase::Ended, fingers_.back());
    fingers_.pop_back();
}

void Monkey::cancelFingers() {
    if (!fingers_.empty()) game_.engine().touches(TouchPhase::Cancelled, std::exchange(fingers_, {}));
}

// Otherwise a button would end each run before the ball had met anything.
void Monkey::playInEarnest() {
    for (std::size_t holds = 1 + dice_.below(6); holds > 0; --holds) {
        const Touch finger = newFingerAt(anywhere());
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            send(phase, finger);
            runFrames(dice_.below(90));
        }
    }
}

void Monkey::interrupt() {
    static constexpr Deed kDeeds[] = {
        {3, &Monkey::pressBack},
        {2, &Monkey::leaveAndReturn},
        {1, &Monkey::loseContext},
        {4, &Monkey::stutter},
    };
    (this->*dice_.pickByWeight(kDeeds).perform)();
}

void Monkey::pressBack() {
    game_.back();
}

void Monkey::leaveAndReturn() {
    game_.background();
    if (dice_.oneIn(2)) cancelFingers();
    runFrames(dice_.below(3));
    game_.foreground();
}

void Monkey::loseContext() {
    game_.loseContext();
}

void Monkey::stutter() {
    // Goes past runFrames(), which takes no frame time, so the frame has to be counted here.
    game_.engine().frame(dice_.pick(kOddFrameTimes));
    ++framesPlayed_;
}

// Deeds often fall into one frame, since that is where two changes of screen collide.
void Monkey::wait() {
    // A third of the time no frame runs. Otherwise it is 1 to 8, or 1 to 120 one time in twenty.
    if (!dice_.oneIn(3)) runFrames(1 + dice_.below(dice_.oneIn(20) ? 120 : 8));
}

void Monkey::runFrames(std::size_t count) {
    game_.frames(static_cast<int>(count));
    framesPlayed_ += static_cast<int>(count);
}

void Monkey::send(TouchPhase phase, const Touch& touch) {
    game_.engine().touches(phase, {&touch, 1});
}

Touch Monkey::newFinger() {
    const std::vector<Point> places = placesWorthTouching();
    // The check for no places comes first, since pick() needs at least one.
    return newFingerAt(places.empty() || dice_.oneIn(2) ? anywhere() : dice_.pick(places));
}

// Takes the first id that no finger in fingers_ has, so a new finger is not mistaken for one that
// is down.
Touch Monkey::newFingerAt(Point place) const {
    Touch finger{.location = place};
    while (std::ranges::count(fingers_, finger.id, &Touch::id) > 0) ++finger.id;
    return finger;
}

Point Monkey::anywhere() {
    const Size surface = game_.options().size.toSize();
    // A surface 960 wide gives -96 to 1056. The braces also fix the order, x before y, so a seed
    // gives the same point with every compiler.
    return {surface.width * dice_.between(-kOvershoot, 1 + kOvershoot),
            surface.height * dice_.between(-kOvershoot, 1 + kOvershoot)};
}

}  // namespace vemo
