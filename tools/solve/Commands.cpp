/*
 * Carries out the commands of the solver: trying a timing, searching for one, refining one and
 * tabulating levels. The first three all end in conclude, which replays the timing, prints what
 * came of it and saves it if it is a full solution. The table instead reviews the stored solutions
 * and changes none of them. What each command returns follows from the runs and reviews
 * themselves, not from what was printed.
 */
#include "solve/Commands.h"

#include <algorithm>
#include <ostream>

#include "engine/Files.h"
#include "solve/RoutePicture.h"
#include "solve/Solution.h"
#include "solve/Table.h"

namespace vemo::solve {

namespace {

// A given start goes before the stored solution, which is then not even read.
Timing givenOrStoredTiming(const Request& request) {
    if (request.search.start) return *request.search.start;
    const Workshop& workshop = request.workshop;
    return replaySolution(workshop, workshop.solutionFile(request.level), request.level, kUsualSize).timing;
}

void printTrace(const Timing& timing, const Run& run, int stride, std::ostream& out) {
    // Nothing is printed for the frames before the tap, nor at all if the route ends before it.
    for (int frame = timing.tap(); frame < std::ssize(run.route); ++frame) {
        const Moment& now = run.route[frame];
        const auto input = std::ranges::find(timing.inputs, frame);
        const bool isInput = input != timing.inputs.end();
        // The check on frame keeps a tap at frame 0 from reading the moment before the route.
        const bool isStar = frame > 0 && now.stars > run.route[frame - 1].stars;
        // Inputs and newly won stars are printed whatever the stride; with a stride of 30 the
        // other lines are for frames 30, 60, 90 and so on.
        if (!isInput && !isStar && frame % stride != 0) continue;

        out << frame << ": " << std::lround(now.ball.x) << ' ' << std::lround(now.ball.y);
        // The place in the list tells the kind of input: in "30 120 180" the tap is at 30, the
        // finger goes down at 120 and up at 180.
        if (isInput)
            out << (frame == timing.tap() ? " tap" : (input - timing.inputs.begin()) % 2 ? " down" : " up");
        out << (isStar ? " STAR\n" : "\n");
    }
}

void printOutcome(const Timing& timing, const Run& run, std::ostream& out) {
    out << '"' << timing.text() << "\": " << run.text() << " after " << std::round(run.seconds * 10) / 10
        << " s";
    // A run without a route has no last place to print.
    if (!run.reachesHole() && !run.route.empty()) {
        const engine::Point last = run.route.back().ball;
        out << " at " << std::lround(last.x) << ' ' << std::lround(last.y);
        out << ", " << std::lround(run.holeMiss) << " points from the hole at the nearest";
    }
    out << '\n';
}

void printForgiveness(const Timing& timing, const Hand& hand, const Forgiveness& forgiveness,
                      std::ostream& out) {
    out << "in " << Forgiveness::kRuns << " runs with each input from " << -hand.earliest
        << " frames early to " << hand.latest << " late: hole " << percent(forgiveness.hole)
        << ", three stars " << percent(forgiveness.allStars) << "; hole by input, when early and late:";
    for (int i = 0; i < timing.size(); ++i) {
        // There is one lean for each input, so the forgiveness must have been measured on this
        // same timing.
        const Forgiveness::Lean& lean = forgiveness.holeByInput[i];
        out << ' ' << timing.inputs[i] << ':' << percent(lean.early) << '/' << percent(lean.late);
    }
    out << '\n';
}

void printLazyRoutes(const LazyRoutes& routes, std::ostream& out) {
    out << "lazy, from the tap at " << routes.tap << ": alone " << routes.tapAlone.text()
        << "; a hold kept to the end from each " << LazyRoutes::kStride
        << " frames after it, a second a group: " << routes.text() << '\n';
}

Run show(const Request& request, const Timing& timing, std::ostream& out) {
    Run run;
    {
        Simulator simulator(request.workshop, request.level);
        run = simulator.thoroughRun(timing);
        if (request.traceStride > 0) printTrace(timing, run, request.traceStride, out);
        printOutcome(timing, run, out);
        // Both hands take many runs to measure, which is done only for a timing that reaches the
        // hole when played exactly.
        if (run.reachesHole()) {
            const Forgivenesses shares = measureBothHands(simulator, timing);
            printForgiveness(timing, kEvenHand, shares.even, out);
            printForgiveness(timing, kLateHand, shares.late, out);
        }
        // This gives one line if the timing taps at the usual frame and two if it does not.
        for (const int tap : lazyTaps(timing)) printLazyRoutes(playLazyRoutes(simulator, tap), out);
        for (const std::string& name : engine::files().missing()) out << "missing: " << name << '\n';
    }
    if (!request.picture.empty())
        saveRoutePicture(request.workshop, request.level, timing, run, request.picture);
    return run;
}

// Nothing when the usual timing will do, or when none is found.
std::optional<Answer> findForSmallScreen(const Request& request, const Timing& usual) {
    Simulator simulator(request.workshop, request.level, kSmallSize);
    // Timings are judged at the small size here, so one that wins at the usual size may still
    // fail.
    if (simulator.thoroughRun(usual).wins(kAllStars)) return std::nullopt;
    return Search(simulator, {.seconds = request.search.seconds, .start = usual}).run();
}

// Then reviews the level.
bool save(const Request& request, const Timing& timing, std::ostream& out) {
    const std::filesystem::path usualFile = request.workshop.solutionFile(request.level);
    const std::filesystem::path smallFile = request.workshop.solutionFile(request.level, kSmallSize);
    // The stored idea has to be read before writeSolution replaces the file that holds it.
    const std::string idea = request.idea.empty() ? readIdea(usualFile) : request.idea;
    writeSolution(usualFile, request.level, timing, idea);
    // The old small-screen solution belonged to the former timing. It goes first, so that none is
    // left over when the new timing needs none or none is found.
    std::filesystem::remove(smallFile);
    if (const std::optional<Answer> small = findForSmallScreen(request, timing)) {
        writeSolution(smallFile, request.level, small->timing, idea);
        out << "at " << kSmallSize.text() << " it takes \"" << small->timing.text() << "\"\n";
    }

    // The review is given only the workshop and the level, not the timing, so it has to come after
    // the files are written.
    const Review review(request.workshop, request.level);
    printHeading(out);
    printRow(review, out);
    return review.faults.empty();
}

// A timing that does not win is shown but never saved. One that wins with fewer than all stars
// wanted, say 2, counts as a success and is not saved either.
bool conclude(const Request& request, const Timing& timing, std::ostream& out) {
    const Run run = show(request, timing, out);
    if (!run.wins(request.search.wantedStars)) return false;
    const bool isSolution = request.search.wantedStars == kAllStars;
    return isSolution && request.save ? save(request, timing, out) : true;
}

Timing search(const Request& request, std::ostream& out) {
    Simulator simulator(request.workshop, request.level);
    Search search(simulator, request.search);
    const std::optional<Answer> answer = search.run();
    out << (answer ? "best of " : "NOTHING WINS; nearest of ") << simulator.runCount() << " runs:\n";
    // Without a winner the nearest timing is still returned, so that conclude can show how it
    // fails.
    return answer ? answer->timing : search.nearest();
}

}  // namespace

bool tryTiming(const Request& request, std::ostream& out) {
    return conclude(request, givenOrStoredTiming(request), out);
}

bool findTiming(const Request& request, std::ostream& out) {
    return conclude(request, search(request, out), out);
}

// The request is a copy, so setting its start does not alter the caller's.
bool refineTiming(Request request, std::ostream& out) {
    request.search.start = givenOrStoredTiming(request);
    request.search.nearStartOnly = true;
    return findTiming(request, out);
}

bool printTable(const Request& request, std::ostream& out) {
    const auto& [world, number] = request.level;
    std::vector<Review> reviews;
    printHeading(out);
    for (const LevelId& level : request.workshop.levels()) {
        if ((!world.empty() && level.world != world) || (number != 0 && level.number != number)) continue;
        // The reference holds only until the next emplace_back may move the reviews, so it is not
        // kept beyond this turn of the loop.
        const Review& review = reviews.emplace_back(request.workshop, level);
        printRow(review, out);
        if (request.picture.empty()) continue;
        std::filesystem::create_directories(request.picture);
        saveRoutePicture(request.workshop, level, review.timing, review.solved,
                         request.picture / (level.text() + ".png"));
    }
    // Without this a mistyped level would pass, since all_of is true of an empty list.
    if (reviews.empty()) throw HostError("there is no such level in " + request.workshop.content.string());
    printSummary(reviews, out);

    // Faults found across the reviews are listed here; those of a single review count as well, so
    // both kinds must be absent for success.
    const std::vector<std::string> faults = faultsAmong(reviews);
    for (const std::string& fault : faults) out << "FAULT: " << fault << '\n';
    return faults.empty() &&
           std::ranges::all_of(reviews, [](const Review& review) { return review.faults.empty(); });
}

}  // namespace vemo::solve
