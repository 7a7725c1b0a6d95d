#pragma once

#include <map>
#include <set>

#include "solve/Run.h"
#include "solve/Timing.h"
#include "solve/Workshop.h"

namespace vemo {
class PointSprite;
}

namespace vemo::solve {

enum class Care {
    Quick,     // gives a ball up soon after it stops getting anywhere, and ends in the hole
    Thorough,  // waits long, plays on to the win and watches the canvases
};

// Plays the level that has just been opened, and follows how it goes.
class Player {
public:
    Player(Driver& game, Care care);

    Run play(const Timing& timing) &&;

    // The same in steps, so that a run can be copied part way, in a fork, and go on in two ways.
    void playInputs(const Timing& timing);
    void playUntil(int frame);
    // The next input, unless the run is over.
    void input();
    Run finish() &&;
    bool isOver() const { return over_; }

private:
    void makeInput();
    void playToEnd();

    int frame() const { return static_cast<int>(run_.route.size()) - 1; }
    void observe();
    void noteProgress(engine::Point ball);
    void noteMisses(engine::Point ball);
    void noteCutShapes();
    bool isOutOfBounds() const;
    void end(Ending ending);

    Driver& game_;
    SceneGameLayer& level_;
    Care care_;
    Run run_;
    std::map<const PointSprite*, float> starMisses_;
    std::set<std::pair<int, int>> visitedCells_;
    int lastProgress_ = 0;  // the frame of the last input, or of the last new cell
    bool over_ = false;
};

}  // namespace vemo::solve
