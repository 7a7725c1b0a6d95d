/*
 * Plays runs in forked children and brings their results back through shared memory. prepare()
 * deals whole timings out to workers, while prepareBranches() plays a common base once and forks
 * from it at each branching frame. Both keep their results in quickRuns_, from which quickRun()
 * answers; thoroughRun() goes through play() and keeps nothing. The parent has to wait for its
 * children before it reads any record.
 */
#include "solve/Simulator.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "game/SceneGameLayer.h"
#include "solve/SharedArray.h"

namespace vemo::solve {

namespace {

// Starting a worker costs about as much as this many runs.
constexpr std::size_t kFewestRunsPerWorker = 4;

// A run, as it is passed from a worker to its parent.
struct Record {
    Outcome outcome;
    std::size_t moments;
    // A fixed array, since a vector's memory would lie in the child's own heap, where the parent
    // cannot read it.
    Moment route[Timing::kLastFrame + 1];

    void write(const Run& run) {
        outcome = run;
        moments = run.route.size();
        std::ranges::copy(run.route, route);
    }
    Run read() const { return {outcome, {route, route + moments}}; }
};

template <class Work>
pid_t startProcess(Work work) {
    const pid_t process = fork();
    if (process < 0) throw HostError("cannot start a process");
    if (process > 0) return process;
    // The child must neither return into its parent's code nor end the game that they have in common.
    [&]() noexcept { work(); }();
    // Skips the exit handlers, static destructors and buffered output that the child inherited,
    // which are the parent's to deal with.
    _exit(EXIT_SUCCESS);
}

void waitFor(pid_t process) {
    while (waitpid(process, nullptr, 0) < 0 && errno == EINTR) continue;
}

}  // namespace

Simulator::Simulator(const Workshop& workshop, const LevelId& level, SurfaceSize size)
    : game_(workshop.gameOptions(size)), level_(level), jobs_(workshop.jobs) {
    game_.level(level);
}

void Simulator::prepare(std::vector<Timing> timings) {
    std::erase_if(timings, [this](const Timing& timing) { return hasPlayed(timing); });
    if (timings.empty()) return;
    // Sorting brings equal timings together, as unique() only drops neighbours. From here on,
    // runs[i] belongs to timings[i].
    std::ranges::sort(timings);
    timings.erase(std::unique(timings.begin(), timings.end()), timings.end());
    std::vector<Run> runs = play(timings, Care::Quick);
    for (std::size_t i = 0; i < timings.size(); ++i) quickRuns_.emplace(timings[i], std::move(runs[i]));
}

void Simulator::prepareBranches(const Timing& base, const std::vector<int>& frames) {
    std::vector<Timing> timings{base};
    for (const int frame : frames) timings.push_back(base.with(frame));
    if (std::ranges::all_of(timings, [this](const Timing& timing) { return hasPlayed(timing); })) return;

    // The first record is the base's.
    const SharedArray<Record> records(timings.size());
    // The base is played in a child too, because playing it here would move the parent's game off
    // the first frame. That child then forks the branches.
    waitFor(startProcess([&] {
        Player base(game_, Care::Quick);
        base.playInputs(timings.front());
        int branching = 0;
        std::vector<std::size_t> decided;  // those that the base's run ended before
        for (std::size_t i = 1; i < timings.size(); ++i) {
            // timings[0] is the base, so timings[i] goes with frames[i - 1]. The one base run only
            // moves forward, so the frames have to rise.
            base.playUntil(frames[i - 1]);
            if (base.isOver()) {
                // The extra input would come after the run's end and change nothing, so this
                // branch takes the base's record once that is written.
                decided.push_back(i);
                continue;
            }
            if (branching == jobs_) {
                while (wait(nullptr) < 0 && errno == EINTR) continue;
                --branching;
            }
            ++branching;
            startProcess([&] {
                base.input();
                records[i].write(std::move(base).finish());
            });
        }
        records[0].write(std::move(base).finish());
        for (const std::size_t i : decided) records[i] = records[0];
        while (wait(nullptr) > 0 || errno == EINTR) continue;
    }));
    for (std::size_t i = 0; i < timings.size(); ++i) {
        if (!hasPlayed(timings[i])) quickRuns_.emplace(timings[i], records[i].read());
    }
}

// Plays the timing on the spot if nobody prepared it. The reference stays good as more runs are
// added, since a map does not move its elements.
const Run& Simulator::quickRun(const Timing& timing) {
    prepare({timing});
    return quickRuns_.at(timing);
}

std::vector<Run> Simulator::play(const std::vector<Timing>& timings, Care care) {
    const SharedArray<Record> records(timings.size());
    // With 8 jobs, 40 timings would earn 10 workers and get 8, while 7 timings get 1. jobs_ must
    // be at least 1, or the bounds cross.
    const std::size_t workerCount = std::clamp<std::size_t>(timings.size() / kFewestRunsPerWorker, 1, jobs_);

    std::vector<pid_t> workers;
    workers.reserve(workerCount);
    for (std::size_t first = 0; first < workerCount; ++first) {
        workers.push_back(startProcess([&] {
            // Workers take turns through the list: of three, the first plays 0, 3, 6 and so on. No
            // two write the same record, so no lock is needed.
            for (std::size_t i = first; i < timings.size(); i += workerCount) {
                // The first run uses the level just as the fork received it.
                if (i != first) reopenLevel();
                records[i].write(Player(game_, care).play(timings[i]));
            }
        }));
    }
    std::ranges::for_each(workers, waitFor);

    std::vector<Run> runs;
    runs.reserve(timings.size());
    for (std::size_t i = 0; i < timings.size(); ++i) runs.push_back(records[i].read());
    return runs;
}

void Simulator::reopenLevel() {
    // A run can end in the middle of a press, which must not carry over into the next one.
    if (game_.isFingerDown()) game_.up();
    // Left running through the fade, the old level could lose its ball and restart in the new one's place.
    runningLevel().pause(false);
    game_.level(level_);
}

}  // namespace vemo::solve
