/*
 * Parses the command line into one Request and hands it to the try, find, refine or table command.
 * Most options write straight into the Request; the rest wait in Words until the callback in main
 * translates them. The command's result becomes the exit status.
 */
#include <thread>

#include "host/CommandLine.h"
#include "solve/Commands.h"

namespace {

using namespace vemo;
using namespace vemo::solve;

// Values that must be joined, negated or mapped before they fit the Request.
struct Words {
    std::vector<std::string> timing;
    bool holeOnly = false;
    bool save = false;
    bool dryRun = false;
};

void addWorkshopOptions(CommandLine& app, Workshop& workshop) {
    workshop.content = VEMO_CONTENT_DIR;
    // hardware_concurrency may return 0 when the count is unknown, and the default must be at
    // least one process.
    workshop.jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
    app.addAssetsOption(workshop.assets);
    app.add_option("--content", workshop.content, "The folder of sources")->type_name("DIR");
    // A --jobs on the command line wins over SOLVE_JOBS, which wins over the default above.
    app.add_option("--jobs", workshop.jobs, "Processes at a time")
        ->envname("SOLVE_JOBS")
        ->check(CLI::Range(1, 256));
}

// try, find and refine bind to the same two objects, which works because just one command runs.
// The options keep references, so both objects must outlive the parsing.
CLI::App* addLevelCommand(CLI::App& app, const char* name, const char* purpose, Request& request,
                          Words& words) {
    CLI::App* command = app.add_subcommand(name, purpose);
    command->add_option("WORLD", request.level.world)->required();
    command->add_option("N", request.level.number)->required();
    command->add_option("TIMING", words.timing, "The tap, then the presses, in frames: 30 45-80 120-");
    command->add_option("--picture", request.picture, "Draw the level and the route")->type_name("PNG");
    command->add_option("--trace", request.traceStride, "Print the ball's place every so many frames");
    command->add_option("--idea", request.idea, "The line at the top of the solution");
    command->add_flag("--hole-only", words.holeOnly, "Ignore the stars, and save nothing");
    return command;
}

void addSearchOptions(CLI::App* command, SearchOptions& search, Words& words) {
    command->add_option("--seconds", search.seconds, "The most time to search for")->capture_default_str();
    command->add_option("--most-inputs", search.mostInputs, "The tap included")->check(CLI::PositiveNumber);
    command->add_option("--seed", search.seed, "Another number makes another search");
    command->add_flag("--dry-run", words.dryRun, "Save nothing");
}

void addTableCommand(CLI::App& app, Request& request) {
    CLI::App* table = app.add_subcommand("table", "Check levels and their solutions");
    table->add_option("WORLD", request.level.world);
    table->add_option("N", request.level.number);
    table->add_option("--pictures", request.picture, "Draw each level and its route")->type_name("DIR");
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): only an option that is declared wrongly throws out of here.
int main(int argc, char** argv) {
    Request request;
    Words words;

    CommandLine app("Finds and checks the solutions of Tumble Vemo's levels.", "solve");
    // Set before the commands are added, since each inherits fallthrough when it is made. It lets
    // the shared options follow the command, as in: solve table --jobs 4.
    app.require_subcommand(1)->fallthrough();
    addWorkshopOptions(app, request.workshop);

    CLI::App* trial = addLevelCommand(app, "try", "Play a timing, or the stored solution", request, words);
    trial->add_flag("--save", words.save, "Make it the solution if it wins three stars");
    CLI::App* find = addLevelCommand(app, "find", "Search for a solution and save it", request, words);
    CLI::App* refine =
        addLevelCommand(app, "refine", "Search only near a timing, and save it", request, words);
    for (CLI::App* command : {find, refine}) addSearchOptions(command, request.search, words);
    addTableCommand(app, request);

    return app.run(argc, argv, [&] {
        // The shell splits 30 45-80 120- into three words, so they are joined again for one parse.
        // Without a timing, the start keeps its default.
        if (!words.timing.empty()) request.search.start = Timing::parse(CLI::detail::join(words.timing, " "));
        if (words.holeOnly) request.search.wantedStars = 0;
        // A command converts to true if it was given. try saves only when asked, while find and
        // refine save unless told not to.
        request.save = *trial ? words.save : !words.dryRun;

        // Exactly one command was given, so if it is none of these three it is table.
        const bool passed = *trial    ? tryTiming(request, std::cout)
                            : *find   ? findTiming(request, std::cout)
                            : *refine ? refineTiming(request, std::cout)
                                      : printTable(request, std::cout);
        return passed ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}
