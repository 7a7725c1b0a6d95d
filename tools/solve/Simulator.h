#pragma once

#include <map>

#include "solve/Player.h"
#include "solve/Timing.h"

namespace vemo::solve {

// Plays one level of the real game many times over. Its own game never leaves the level's first frame: the
// runs are shared out among forks of the process, since there is one engine to a process.
class Simulator {
public:
    Simulator(const Workshop& workshop, const LevelId& level, SurfaceSize size = kUsualSize);

    // Plays those that it has not played yet, side by side, for quickRun() to give.
    void prepare(std::vector<Timing> timings);
    // Plays the base, and it with one more input at each of the frames, none before its last input, for
    // quickRun() to give. The runs share the frames before their last input: each is a fork of the base's run
    // at that frame.
    void prepareBranches(const Timing& base, const std::vector<int>& frames);
    const Run& quickRun(const Timing& timing);
    bool hasPlayed(const Timing& timing) const { return quickRuns_.contains(timing); }
    const LevelId& level() const { return level_; }
    int runCount() const { return static_cast<int>(quickRuns_.size()); }

    Run thoroughRun(const Timing& timing) { return play({timing}, Care::Thorough).front(); }

private:
    std::vector<Run> play(const std::vector<Timing>& timings, Care care);
    void reopenLevel();

    Driver game_;
    LevelId level_;
    int jobs_;
    std::map<Timing, Run> quickRuns_;
};

}  // namespace vemo::solve
