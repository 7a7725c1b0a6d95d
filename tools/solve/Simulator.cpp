#include "solve/Simulator.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <span>

#include "solve/SharedArray.h"

namespace vemo::solve {

namespace {

// One timing to play, and the room for what comes of it.
struct Task {
    const Timing* timing;
    Outcome outcome;
    std::size_t moments;
    Moment route[Timing::kLastFrame + 1];

    // Nothing when there is no more to do.
    std::optional<int> input(int index) const {
        return index < timing->size() ? std::optional(timing->inputs[index]) : std::nullopt;
    }
};

template <class Work>
pid_t startProcess(Work work) {
    const pid_t process = fork();
    if (process < 0) throw HostError("cannot start a process");
    if (process > 0) return process;
    // The child must neither return into its parent's code nor end the game that they have in common.
    [&]() noexcept { work(); }();
    _exit(EXIT_SUCCESS);
}

void waitFor(pid_t process) {
    while (waitpid(process, nullptr, 0) < 0 && errno == EINTR) continue;
}

void record(const Run& run, std::span<Task> tasks) {
    for (Task& task : tasks) {
        task.outcome = run;
        task.moments = run.route.size();
        std::ranges::copy(run.route, task.route);
    }
}

// The tasks are sorted by timing and agree on the inputs made so far. Wherever they part, a fork takes those
// that act first.
void playTogether(Player& player, std::span<Task> tasks) {
    while (!player.isOver()) {
        const std::optional<int> next = tasks.front().input(player.inputsMade());
        if (next) player.playUntil(*next);
        if (player.isOver()) break;

        const auto actsNow = [&](const Task& task) { return task.input(player.inputsMade()) == next; };
        const auto act = [&] { next ? player.makeInput() : player.playToEnd(); };
        const auto count = static_cast<std::size_t>(std::ranges::count_if(tasks, actsNow));
        if (count == tasks.size()) {
            act();
            continue;
        }
        waitFor(startProcess([&] {
            act();
            playTogether(player, tasks.first(count));
        }));
        tasks = tasks.subspan(count);
    }
    record(player.run(), tasks);
}

}  // namespace

Simulator::Simulator(const Workshop& workshop, const LevelId& level, SurfaceSize size)
    : game_(workshop.gameOptions(size)), jobs_(workshop.jobs) {
    game_.level(level);
}

void Simulator::prepare(std::vector<Timing> timings) {
    std::erase_if(timings, [this](const Timing& timing) { return hasPlayed(timing); });
    if (timings.empty()) return;
    std::ranges::sort(timings);
    std::vector<Run> runs = play(timings, Care::Quick);
    for (std::size_t i = 0; i < timings.size(); ++i) quickRuns_.emplace(timings[i], std::move(runs[i]));
}

const Run& Simulator::quickRun(const Timing& timing) {
    prepare({timing});
    return quickRuns_.at(timing);
}

std::vector<Run> Simulator::play(const std::vector<Timing>& sorted, Care care) {
    const SharedArray<Task> memory(sorted.size());
    const std::span<Task> tasks(&memory[0], sorted.size());
    for (std::size_t i = 0; i < tasks.size(); ++i) tasks[i].timing = &sorted[i];

    std::vector<pid_t> workers;
    const std::size_t share = (tasks.size() + jobs_ - 1) / jobs_;
    for (std::size_t first = 0; first < tasks.size(); first += share) {
        workers.push_back(startProcess([&] {
            Player player(game_, care);
            playTogether(player, tasks.subspan(first, std::min(share, tasks.size() - first)));
        }));
    }
    std::ranges::for_each(workers, waitFor);

    std::vector<Run> runs;
    for (const Task& task : tasks) runs.push_back({task.outcome, {task.route, task.route + task.moments}});
    return runs;
}

}  // namespace vemo::solve
