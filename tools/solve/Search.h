#pragma once

#include <chrono>

#include "solve/Breeder.h"
#include "solve/Explorer.h"
#include "solve/Forgiveness.h"

namespace vemo::solve {

struct SearchOptions {
    int wantedStars = kAllStars;
    int mostInputs = 25;
    float seconds = 10;
    unsigned seed = 1;
    std::optional<Timing> start;  // a timing to begin with
    bool nearStartOnly = false;
};

// Looks for the best timing that wins a level, for as long as the options allow. Once it has a good one, it
// goes on for about as long again as that took.
class Search {
public:
    Search(Simulator& simulator, const SearchOptions& options);

    std::optional<Answer> run();

    // When nothing wins.
    const Timing& nearest() const { return breeder_.nearest(); }

private:
    using Clock = std::chrono::steady_clock;

    float elapsed() const { return std::chrono::duration<float>(Clock::now() - started_).count(); }
    bool isDone() const;
    std::vector<Timing> openings() const;
    std::vector<Timing> proposals();
    void play(const std::vector<Timing>& timings);
    void polishOneWinner();

    Simulator& simulator_;
    SearchOptions options_;
    Clock::time_point started_ = Clock::now();
    std::mt19937 random_{options_.seed};
    Explorer explorer_{options_.wantedStars, random_};
    Breeder breeder_{options_.wantedStars, random_};
    std::vector<Timing> winners_;  // not yet polished
    std::optional<Answer> best_;
    int searchRuns_ = 0;
    std::optional<int> runsUntilGood_;
};

}  // namespace vemo::solve
