/*
 * Fills a request from the command line, then prints the figures for it.
 */
#include "bench/Figures.h"
#include "host/CommandLine.h"

// NOLINTNEXTLINE(bugprone-exception-escape): only an option that is declared wrongly throws out of here.
int main(int argc, char** argv) {
    // The options below write straight into this object as the line is parsed, so the callback
    // finds it filled.
    vemo::bench::Request request{.solutions = VEMO_CONTENT_DIR "/solutions"};
    vemo::CommandLine app("Measures Tumble Vemo's speed and memory. Run it on an idle machine.", "bench");
    app.addAssetsOption(request.assets);
    app.add_option("--levels", request.levelPrefix, "Only those that begin so, as in inorbit-1")
        ->type_name("TEXT");
    app.add_flag("--rows", request.everyRow, "Print a row for every level");
    return app.run(argc, argv, [&] {
        vemo::bench::printFigures(request);
        return EXIT_SUCCESS;
    });
}
