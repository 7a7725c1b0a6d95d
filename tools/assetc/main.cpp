/*
 * Reads the command line and runs the one subcommand it names. The subcommands bind their
 * arguments to a single shared Options object, and the callback of the chosen one then passes it
 * to a function that draws or loads the input and writes the result. Errors thrown on the way end
 * up in main, which prints them and returns 1.
 */
#include <fnmatch.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "assetc/Content.h"
#include "assetc/Files.h"
#include "assetc/SourceError.h"
#include "assetc/audio/CompileScore.h"
#include "assetc/output/ContactSheet.h"
#include "assetc/output/Formats.h"

namespace {

using namespace assetc;
namespace fs = std::filesystem;

// The meaning of a field depends on the subcommand: `output` is a folder for sheets, fonts and
// images, but a file for contact sheets and scores. The initial values apply when an option is not
// given.
struct Options {
    fs::path content = "content";
    std::string source;
    fs::path output;
    fs::path list;
    std::string pattern = "*";
    std::string world;
    int zoom = 4;
};

void compileSheet(const Options& options) {
    // The sheet's name is also the base name of the files written.
    writeSheet(packAtlas(Content(options.content).drawSheet(options.source)), options.output, options.source);
}

void compileFont(const Options& options) {
    // The output is named after the source without folder and extension: `fonts/small.font` gives
    // `small`.
    writeFont(Font(options.source), options.output, fs::path(options.source).stem());
}

// Only the sources know which images there are, so a list of them is kept to clear out the old ones by.
void compileImages(const Options& options) {
    // Everything is drawn before a file is touched, so an error in a source leaves the earlier
    // images in place.
    const std::vector<Frame> images = Content(options.content).drawImages();
    if (fs::exists(options.list)) {
        // Removes what the last run recorded, including images that the sources no longer contain.
        // A name whose file is already gone is no error.
        for (const std::string& name : readLines(options.list)) fs::remove(options.output / name);
    }
    std::string names;
    for (const Frame& image : images) {
        writePng(image.picture, options.output / image.name);
        names += image.name + "\n";
    }
    // One name per line, as the next run reads it back. The list is replaced only after the images
    // have been written.
    writeFile(options.list, names);
}

std::vector<Frame> framesToShow(const Options& options) {
    const Content content(options.content);
    // The world matters only here; for sheets and images it is ignored. The word `images` is
    // taken, so a sheet of that name could not be shown.
    if (options.source.ends_with(".art")) return content.drawSource(options.source, options.world);
    return options.source == "images" ? content.drawImages() : content.drawSheet(options.source);
}

void writeContactSheet(const Options& options) {
    std::vector<Frame> frames = framesToShow(options);
    std::erase_if(frames, [&](const Frame& frame) {
        // fnmatch returns 0 for a match. With no flags set, '*' also matches across a '/' in a
        // name.
        return fnmatch(options.pattern.c_str(), frame.name.c_str(), 0) != 0;
    });
    // A pattern that matches nothing is reported instead of yielding a page without cards.
    if (frames.empty()) throw Fault(options.source + " has no frame that matches " + options.pattern);
    const Font labels(options.content / "fonts" / "font-04b03_8px.font");
    writePng(contactSheet(frames, labels, options.zoom), options.output);
}

// The callbacks hold `options` by reference and run during parsing, so it must outlive the parse.
// main declares it before the app. Several subcommands can bind the same field because only one of
// them runs.
void addPictureCommands(CLI::App& app, Options& options) {
    CLI::App* sheet = app.add_subcommand("sheet", "Pack a sprite sheet");
    sheet->add_option("name", options.source, "A folder in sheets/")->required();
    sheet->add_option("assets", options.output, "The folder to write to")->required();
    sheet->callback([&] { compileSheet(options); });

    CLI::App* font = app.add_subcommand("font", "Compile a bitmap font");
    font->add_option("source", options.source, "A .font file")->required();
    font->add_option("assets", options.output, "The folder to write to")->required();
    font->callback([&] { compileFont(options); });

    CLI::App* images = app.add_subcommand("images", "Write all single images");
    images->add_option("assets", options.output, "The folder to write to")->required();
    images->add_option("list", options.list, "The file that records their names")->required();
    images->callback([&] { compileImages(options); });

    CLI::App* contact = app.add_subcommand("contact", "Write an enlarged, labelled contact sheet");
    contact->add_option("source", options.source, "A sheet's name, 'images', or an .art file")->required();
    contact->add_option("png", options.output, "The file to write")->required();
    contact->add_option("--match", options.pattern, "Only frames whose names match, as in '*star*'");
    contact->add_option("--world", options.world, "The world to draw an .art file for");
    // The range is checked while parsing, so the drawing code never gets a zoom of 0 from here.
    contact->add_option("--zoom", options.zoom, "The enlargement")->check(CLI::Range(1, 32));
    contact->callback([&] { writeContactSheet(options); });
}

void addScoreCommand(CLI::App& app, Options& options) {
    CLI::App* score = app.add_subcommand("score", "Play a score into an Ogg Vorbis file");
    score->add_option("source", options.source, "A .score file")->required();
    score->add_option("ogg", options.output, "The file to write")->required();
    score->callback([&] { compileScore(options.source, options.output); });
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): only an option that is declared wrongly throws out of here.
int main(int argc, char** argv) {
    Options options;
    CLI::App app("Turns the sources in content/ into the game's assets.");
    // Exactly one subcommand must be given; none or two is a parse error.
    app.require_subcommand(1);
    app.add_option("--content", options.content, "The folder of sources")->capture_default_str();
    addPictureCommands(app, options);
    addScoreCommand(app, options);
    try {
        // The macro handles the parser's own errors and the request for help, and returns from
        // main with the parser's exit code. What the callbacks throw passes through it to the
        // handler below.
        CLI11_PARSE(app, argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
