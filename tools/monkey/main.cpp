/*
 * Plays the game at random for a set number of frames and prints how many of them went to each
 * screen. A run can also write its pixels to a file or be compared with such a file, and the exit
 * code then tells whether the two agree. The options are filled from the command line first; the
 * callback then attaches the frame stream to them, before Ramble is built from them and runs.
 */
#include <optional>

#include "engine/Renderer.h"
#include "game/SceneGameLayer.h"
#include "host/CommandLine.h"
#include "monkey/FrameStream.h"
#include "monkey/Ramble.h"
#include "monkey/Sight.h"

namespace {

// The level on show, if any: what a difference between two runs is looked for in.
std::string whereWeAre() {
    const vemo::SceneGameLayer* level = vemo::levelOnShow();
    return level ? level->worldName + " " + std::to_string(level->levelNumber) : "no level";
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): only an option that is declared wrongly throws out of here.
int main(int argc, char** argv) {
    using namespace vemo;

    // The parser writes into these variables by reference, so they must stay alive until
    // commandLine.run returns.
    HeadlessOptions options;
    unsigned seed = 1;
    int frames = 100'000;
    std::filesystem::path framesTo;
    std::filesystem::path compareTo;

    CommandLine commandLine("Plays Tumble Vemo at random, and prints the frames spent on each screen.",
                            "monkey");
    commandLine.addSizeOption(options.size);
    commandLine.addAssetsOption(options.assetFolders.emplace_back());
    // The leading ! makes the flag store false, so giving it turns options.drawing off.
    auto* noDraw = commandLine.add_flag("!--no-draw", options.drawing, "Skip all GL work");
    commandLine.add_option("--seed", seed, "The same one gives the same run")->capture_default_str();
    commandLine.add_option("--frames", frames, "How long to play")->capture_default_str();
    auto* writing = commandLine
                        .add_option("--frames-to", framesTo,
                                    "Write the pixels of each drawn frame, RGBA from the top row, to a file")
                        ->type_name("FILE")
                        ->excludes(noDraw);
    commandLine
        .add_option(
            "--compare-to", compareTo,
            "Compare each drawn frame byte for byte with those that --frames-to wrote, print each that "
            "differs, and fail if any does")
        ->type_name("FILE")
        ->excludes(noDraw)
        ->excludes(writing);

    return commandLine.run(argc, argv, [&] {
        options.assetFolders = {std::filesystem::absolute(options.assetFolders.front())};
        std::optional<FrameStream> stream;
        // The two paths exclude each other on the command line, so at most one of these lines
        // makes a stream.
        if (!framesTo.empty()) stream.emplace(framesTo, FrameStream::Mode::Write, std::cout);
        if (!compareTo.empty()) stream.emplace(compareTo, FrameStream::Mode::Compare, std::cout);
        // The hook holds a reference to the stream, which is declared before ramble and therefore
        // outlives it.
        if (stream)
            options.afterFrame = [&] { stream->take(engine::renderer().readSurface(), whereWeAre()); };
        Ramble ramble(options, seed);
        ramble.run(frames);
        for (const auto& [screen, count] : ramble.framesByScreen())
            std::cout << count << '\t' << screen << '\n';
        // Past this line a compare path was given, so the stream exists and can be read.
        if (compareTo.empty()) return EXIT_SUCCESS;
        std::cout << stream->frames() << " frames compared, " << stream->differing() << " differ\n";
        return stream->differing() == 0 && stream->isWhole() ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}
