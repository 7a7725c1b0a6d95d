/*
 * Reads the options, then plays one script on a fresh Driver and writes what the commands print to
 * standard output. The first command that fails ends the script.
 */
#include <fstream>

#include "drive/Driver.h"
#include "host/CommandLine.h"

namespace {

using namespace vemo;

void runScript(const HeadlessOptions& options, const std::string& script) {
    // With standard input, another program can send a command, read the answer and then choose the
    // next.
    if (script == "-") return Driver(options).run(std::cin, std::cout);
    std::ifstream file(script);
    // Opening a folder as a stream can succeed, so that case is tested separately.
    if (!file || std::filesystem::is_directory(script)) throw HostError("cannot read " + script);
    Driver(options).run(file, std::cout);
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): only an option that is declared wrongly throws out of here.
int main(int argc, char** argv) {
    HeadlessOptions options;
    std::string script;

    CommandLine commandLine("Plays Tumble Vemo from a script, with no window.", "drive");
    commandLine.addSizeOption(options.size);
    // The option writes into this element, so the vector must not grow before parsing is over.
    commandLine.addAssetsOption(options.assetFolders.emplace_back());
    commandLine
        .add_option_function<std::string>(
            "--data", [&](const std::string& folder) { options.dataFolder = folder; },
            "The folder of saved data (an empty temporary one)")
        ->type_name("DIR");
    // The leading ! negates the flag: giving --no-draw sets drawing to false.
    commandLine.add_flag("!--no-draw", options.drawing, "Skip all GL work");
    commandLine.add_option("SCRIPT", script, "One command a line; - is standard input")->required();

    return commandLine.run(argc, argv, [&] {
        runScript(options, script);
        return EXIT_SUCCESS;
    });
}
