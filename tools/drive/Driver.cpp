/*
 * Plays scripts against the game and waits for its state. Each line goes to runCommand, which
 * calls back into the Driver, and both waits and checks compare fields that readField reads. The
 * functions that open a screen step frames until no fade is running, so the next command does not
 * start in the middle of one.
 */
#include "drive/Driver.h"

#include <sstream>

#include "core/GameApplication.h"
#include "core/StoreKeys.h"
#include "drive/Commands.h"
#include "drive/State.h"

namespace vemo {

namespace {

// Ten seconds at 60 frames a second. A fade that goes on longer becomes an error, not an endless
// loop.
constexpr int kLongestFadeFrames = 600;

void markTutorialsSeen() {
    for (std::string_view topic : kTutorialTopics) store().setBool(tutorialKey(topic), true);
}

// Makes "[1, 2]" and "[1,2]" compare as equal.
std::string withoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

}  // namespace

Driver::Driver(HeadlessOptions options) : HeadlessHost(std::move(options)) {
    // The parameter hides the accessor of the same name and has been moved from, so this-> reaches
    // the options that the base keeps.
    startGame(this->options().size);
}

void Driver::restart() {
    restartEngine();
    startGame(options().size);
}

// loseContext() runs this in place of the base's version, after the context has been replaced and
// before any return to the foreground.
void Driver::restorePictures() {
    nativeInit(options().size.width, options().size.height);
}

void Driver::run(std::istream& script, std::ostream& output) {
    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        try {
            runCommand(*this, line, output);
        } catch (const HostError& error) {
            throw HostError("line " + std::to_string(number) + ": " + line + ": " + error.what());
        }
    }
}

std::string Driver::run(const std::string& script) {
    std::istringstream input(script);
    std::ostringstream output;
    run(input, output);
    return output.str();
}

void Driver::level(const LevelId& level) {
    markTutorialsSeen();
    openLevel(level, OpeningPan::Skipped);
    finishFade();
}

void Driver::edit(const LevelId& level) {
    markTutorialsSeen();
    openEditor(level);
    finishFade();
}

void Driver::starmap() {
    openStarMap();
    finishFade();
}

void Driver::finishFade() {
    until("fading", "false", kLongestFadeFrames);
}

void Driver::until(std::string_view field, std::string_view value, int mostFrames) {
    // The check comes before the frame: a value that already holds costs none, and a limit of 2
    // means at most two frames and three checks.
    for (int waited = 0; !fieldIs(field, value); ++waited) {
        if (waited >= mostFrames) {
            throw HostError(describe(field) + " after " + std::to_string(mostFrames) + " frames");
        }
        frames();
    }
}

void Driver::expect(std::string_view field, std::string_view value) const {
    if (!fieldIs(field, value)) throw HostError(describe(field));
}

bool Driver::fieldIs(std::string_view name, std::string_view value) const {
    const Value actual = field(name);
    const auto* text = std::get_if<std::string>(&actual);
    // A bare text matches by the first test. The second compares JSON, so numbers, points, lists
    // and quoted texts match there.
    return (text && *text == value) || withoutBlanks(toJson(actual)) == withoutBlanks(std::string(value));
}

Value Driver::field(std::string_view name) const {
    return readField(*this, name);
}

std::string Driver::describe(std::string_view name) const {
    return std::string(name) + " is " + toJson(field(name));
}

}  // namespace vemo
