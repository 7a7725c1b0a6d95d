#include "host/CommandLine.h"
#include "host/desktop/DesktopHost.h"

int main(int argc, char** argv) {
    using namespace vemo;

    DesktopOptions options;
    std::pair<std::string, int> level;

    CommandLine commandLine("Tumble Vemo: hold and lift one finger to bring the ball home.", "tumblevemo");
    commandLine.addSizeOption(options.size);
    commandLine.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    commandLine.addAssetsOption(options.assetFolder);
    commandLine.add_option("--data", options.dataFolder, "The folder of saved data (the user's)")
        ->type_name("DIR");
    CLI::Option* play = commandLine.add_option("--level", level, "Open a level")->type_name("WORLD N");
    CLI::Option* edit =
        commandLine.add_option("--edit", level, "Open it in the editor")->type_name("WORLD N");
    CLI::Option* starMap = commandLine.add_flag("--starmap")->description("Open the star map");
    play->excludes(edit, starMap);
    edit->excludes(starMap);

    return commandLine.run(argc, argv, [&] {
        DesktopHost host(options);
        if (*play) openLevel({level.first, level.second}, OpeningPan::Shown);
        if (*edit) openEditor({level.first, level.second});
        if (*starMap) openStarMap();
        host.run();
        return EXIT_SUCCESS;
    });
}
