#include "host/CommandLine.h"
#include "monkey/Ramble.h"

// NOLINTNEXTLINE(bugprone-exception-escape): only an option that is declared wrongly throws out of here.
int main(int argc, char** argv) {
    using namespace vemo;

    HeadlessOptions options;
    unsigned seed = 1;
    int frames = 100'000;

    CommandLine commandLine("Plays Tumble Vemo at random, and prints the frames spent on each screen.",
                            "monkey");
    commandLine.addSizeOption(options.size);
    commandLine.addAssetsOption(options.assetFolders.emplace_back());
    commandLine.add_flag("!--no-draw", options.drawing, "Skip all GL work");
    commandLine.add_option("--seed", seed, "The same one gives the same run")->capture_default_str();
    commandLine.add_option("--frames", frames, "How long to play")->capture_default_str();

    return commandLine.run(argc, argv, [&] {
        options.assetFolders = {std::filesystem::absolute(options.assetFolders.front())};
        Ramble ramble(options, seed);
        ramble.run(frames);
        for (const auto& [screen, count] : ramble.framesByScreen())
            std::cout << count << '\t' << screen << '\n';
        return EXIT_SUCCESS;
    });
}
