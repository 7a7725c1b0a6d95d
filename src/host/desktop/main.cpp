/*
 * Reads the command line, opens the desktop host and runs it, going first to a level, the editor
 * or the star map when an option asks for one. Those screens need a started game, so they are
 * opened after the host is built and before its loop begins.
 */
#include "engine/Text.h"
#include "host/CommandLine.h"
#include "host/HostError.h"
#include "host/desktop/DesktopHost.h"

namespace {

using namespace vemo;

// The option takes two words, the world and the number, as in "--level WORLD 3".
CLI::Option* addLevelOption(CommandLine& commandLine, const char* name, const char* purpose) {
    return commandLine.add_option(name)->description(purpose)->type_name("WORLD N")->type_size(2);
}

LevelId levelOf(const CLI::Option& option) {
    const std::vector<std::string>& words = option.results();
    // back() needs at least one word, so this is called only for an option that was given.
    const std::optional<int> number = engine::parseNumber<int>(words.back());
    if (words.size() != 2 || !number) throw HostError(option.get_name() + ": expected a world and a number");
    return {words.front(), *number};
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): only an option that is declared wrongly throws out of here.
int main(int argc, char** argv) {
    DesktopOptions options;

    CommandLine commandLine("Tumble Vemo: hold and lift one finger to bring the ball home.", "tumblevemo");
    commandLine.addSizeOption(options.size);
    commandLine.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    commandLine.addAssetsOption(options.assetFolder);
    commandLine.add_option("--data", options.dataFolder, "The folder of saved data (the user's)")
        ->type_name("DIR");
    CLI::Option* play = addLevelOption(commandLine, "--level", "Open a level");
    CLI::Option* edit = addLevelOption(commandLine, "--edit", "Open a level in the editor");
    CLI::Option* starMap = commandLine.add_flag("--starmap")->description("Open the star map");
    // An exclusion in CLI11 works both ways, so these two lines cover all three pairs.
    play->excludes(edit, starMap);
    edit->excludes(starMap);

    return commandLine.run(argc, argv, [&] {
        // Built inside the callback, because options holds the parsed values only by then.
        DesktopHost host(options);
        if (*play) openLevel(levelOf(*play), OpeningPan::Shown);
        if (*edit) openEditor(levelOf(*edit));
        if (*starMap) openStarMap();
        host.run();
        return EXIT_SUCCESS;
    });
}
