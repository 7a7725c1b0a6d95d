#pragma once

#include <vector>

#include "drive/Driver.h"
#include "monkey/Dice.h"

namespace vemo {

// Does to the game at random whatever a pair of hands and a phone can. The same seed gives the same run.
class Monkey {
public:
    Monkey(Driver& game, unsigned seed) : game_(game), dice_(seed) {}

    // Touches for about so many frames. Buttons are pressed too, so it may end on another screen.
    void touch(int frames);
    // One deed of any kind, and a few frames after it.
    void act();
    void runFrames(std::size_t count);

    // All that it has run, over restarts of the game too.
    int framesPlayed() const { return framesPlayed_; }

private:
    struct Deed {
        std::size_t weight;
        void (Monkey::*perform)();
    };

    void touchOnce();
    void tap();
    void swipe();
    void putFingersDown();
    void moveFinger();
    void liftFinger();
    void cancelFingers();
    void playInEarnest();

    void interrupt();
    void pressBack();
    void leaveAndReturn();
    void loseContext();
    void stutter();

    void wait();
    void send(engine::TouchPhase phase, const engine::Touch& touch);
    engine::Touch newFinger();
    engine::Touch newFingerAt(engine::Point place) const;
    engine::Point anywhere();

    Driver& game_;
    Dice dice_;
    std::vector<engine::Touch> fingers_;  // those that are down
    int framesPlayed_ = 0;
};

}  // namespace vemo
