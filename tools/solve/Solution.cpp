/*
 * Writes timings as drive scripts and plays such scripts back. writeSolution() states each wait
 * relative to the input before it; replaySolution() feeds the lines to a Recorder, which runs them
 * in a real game and turns its frames back into frames since the level opened. A script that fails
 * gives a fault in the Replay instead of an exception, along with the inputs made until then.
 */
#include "solve/Solution.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "drive/Arguments.h"
#include "engine/Files.h"
#include "solve/Run.h"

namespace vemo::solve {

namespace {

// What a script may use once its level is open. Any other command stops the replay.
constexpr std::string_view kPlayCommands[] = {"frames", "tap", "down", "up", "until", "expect"};

// Runs a solution line by line, and notes its inputs.
class Recorder {
public:
    Recorder(Driver& game, const LevelId& level) : game_(game), level_(level) {}

    void run(const std::string& line) {
        Arguments arguments(line);
        if (arguments.remaining() == 0) return;
        const std::string command = arguments.word();
        // The first command has to open the expected level. The frame after it becomes zero for
        // all inputs noted later.
        if (!firstFrame_) {
            if (command != "level" || arguments.level() != level_) throw HostError("it opens another level");
            game_.run(line);
            firstFrame_ = game_.frame();
            return;
        }
        if (std::ranges::count(kPlayCommands, command) == 0) throw HostError("a player cannot " + command);
        game_.run(line);
        // Noted only after the command has run, so one that throws leaves no input behind.
        note(command);
    }

    std::vector<int> inputs;

private:
    void note(const std::string& command) {
        const int frame = game_.frame() - *firstFrame_;
        if (inputs.empty()) {
            // The first input is whichever command got the ball started, so taps before that are
            // not noted.
            if (game_.fieldIs("started", "true")) inputs.push_back(frame);
            return;
        }
        // A later tap is a press and a lift on one frame: a tap at 45 notes 45 twice, while down
        // at 45 and up at 80 note 45 and 80.
        if (command == "tap" || command == "down") inputs.push_back(frame);
        if (command == "tap" || command == "up") inputs.push_back(frame);
    }

    Driver& game_;
    const LevelId& level_;
    std::optional<int> firstFrame_;
};

}  // namespace

std::string readIdea(const std::filesystem::path& file) {
    std::ifstream script(file);
    for (std::string line; std::getline(script, line);) {
        if (line.starts_with("# ")) return line.substr(2);
    }
    return {};
}

void writeSolution(const std::filesystem::path& file, const LevelId& level, const Timing& timing,
                   const std::string& idea) {
    std::ostringstream script;
    if (!idea.empty()) script << "# " << idea << '\n';
    script << "level " << level.world << ' ' << level.number << '\n';
    // frame holds the input before this one, or 0 at first. Inputs 30, 45 and 80 become waits of
    // 30, 15 and 35, with tap, down and up after them.
    for (int index = 0, frame = 0; index < timing.size(); frame = timing.inputs[index++]) {
        script << "frames " << timing.inputs[index] - frame << '\n';
        script << (index == 0 ? "tap" : index % 2 == 1 ? "down" : "up") << '\n';
    }
    // Waits for the win no further than the last frame: after a last input at 80, that leaves 3520
    // frames.
    script << "until won true " << Timing::kLastFrame - timing.inputs.back() << '\n';
    script << "expect stars " << kAllStars << '\n';

    std::filesystem::create_directories(file.parent_path());
    if (const std::error_code error = engine::replaceFile(file, script.str())) {
        throw HostError("cannot write " + file.string() + ": " + error.message());
    }
}

Replay replaySolution(const Workshop& workshop, const std::filesystem::path& file, const LevelId& level,
                      SurfaceSize size) {
    std::ifstream script(file);
    if (!script) return {.fault = "there is no " + file.filename().string()};

    Driver game(workshop.gameOptions(size));
    Recorder recorder(game, level);
    Replay replay;
    try {
        for (std::string line; std::getline(script, line);) recorder.run(line);
        // Checked here as well, so a script that stops early or lacks its own checks cannot pass.
        game.expect("won", "true");
        game.expect("stars", std::to_string(kAllStars));
    } catch (const HostError& error) {
        replay.fault = file.filename().string() + " fails at " + size.text() + ": " + error.what();
    }
    // Without any noted input the timing keeps its default tap, so that it is never empty.
    if (!recorder.inputs.empty()) replay.timing.inputs = recorder.inputs;
    return replay;
}

}  // namespace vemo::solve
