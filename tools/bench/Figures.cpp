/*
 * Runs the game through a tour of its screens, a reference scene of three blended layers, and the
 * solutions of the requested levels, then compares the worst results with fixed limits. Every part
 * offers its numbers to shared records that keep the highest value and its place. The reference
 * scene supplies the unit for two of the figures, so it must be measured before they are printed.
 * Launch time comes from a separate process, and the frame rate without drawing from a game of its
 * own.
 */
#include "bench/Figures.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "bench/TimedGame.h"
#include "bench/Tour.h"
#include "core/TumbleVemo.h"
#include "engine/Files.h"

namespace vemo::bench {
namespace {

// Milliseconds: one and a half frames of 1/60 s. The window takes a frame up to that long for jitter that the
// next frames make up for; a longer one slows the game itself.
constexpr double kLongestFrame = 25;
// A GPU's driver spends processor time on every draw call, whatever its size. A level draws its sky, a few
// bands of scenery, its objects and the HUD, a call or two for each by texture and blend.
constexpr int kMostDrawCalls = 40;
// Multiples of what the three-layer scene costs in the same run, not milliseconds.
constexpr double kMostTimesThreeLayers = 3.5;
constexpr double kMostProcessorTimesThreeLayers = 2;
constexpr int kRestarts = 300;
constexpr double kMegabyte = 1e6;

// The highest of several values, and where it was found.
struct Worst {
    // Only a strictly higher value replaces the record, so on a tie the first place stays. A value
    // of 0 or less never gets in.
    void offer(double candidate, const std::string& place) {
        if (candidate > value) *this = {candidate, place};
    }

    double value = 0;
    std::string where;
};

// The column widths match the heading that measure() prints, so change both together. The frames
// must not be empty, or the percentiles throw.
void printRow(const std::string& name, const Frames& frames) {
    std::printf("%-28s %7zu %9.2f %9.2f %9.2f %11d %8.2f\n", name.c_str(), frames.milliseconds.size(),
                frames.percentile(0.5), frames.percentile(0.99), frames.cpuMillisecondsPerFrame(),
                frames.mostDrawCalls, frames.screensFilledPerFrame());
}

// The caller decides whether the figure is reached, because the frame rate must be at least its
// limit while the others must be at most theirs.
void printFigure(const char* name, const Worst& figure, double reach, bool reached) {
    std::printf("%-42s %10.2f %8g  %-6s %s\n", name, figure.value, reach, reached ? "ok" : "MISSED",
                figure.where.c_str());
}

void printAtMost(const char* name, const Worst& figure, double reach) {
    printFigure(name, figure, reach, figure.value <= reach);
}

// The first two numbers in statm are total and resident pages. If the file cannot be read, the
// result is 0.
double residentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * getpagesize() / kMegabyte;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in units of 1024 bytes, while a megabyte here is a million bytes. The
    // launched child is not included.
    return static_cast<double>(usage.ru_maxrss) * 1024 / kMegabyte;
}

// A whole process, so it counts the ending too.
double launchMilliseconds(const std::filesystem::path& assets) {
    const TempFolder folder;
    const std::string drive = defaultAssetFolder().parent_path() / "drive";
    const std::string script = folder.write("script", "frames 1\n");
    return millisecondsOf([&] {
        const pid_t child = fork();
        // execl returns only when it fails. _exit then ends the child at once, without flushing
        // output buffers copied from the parent, and its non-zero status makes the parent throw.
        if (child == 0)
            _exit(execl(drive.c_str(), "drive", "--assets", assets.c_str(), script.c_str(), nullptr));
        int status = -1;
        if (child < 0 || waitpid(child, &status, 0) < 0 || status != 0)
            throw HostError("cannot run " + drive);
    });
}

// Call measure() before print(), which divides by the three-layer times. The request is held by
// reference and must outlive the survey.
class Survey {
public:
    explicit Survey(const Request& request) : request_(request) {}

    void measure() {
        // The fork comes before this survey creates a game, so the child does not start as a copy
        // of one.
        launch_.value = launchMilliseconds(request_.assets);
        std::printf("%-28s %7s %9s %9s %9s %11s %8s\n", "at 1280x720", "frames", "median ms", "99% ms",
                    "CPU ms", "draw calls", "screens");
        {
            // The block ends this game before the later steps create theirs.
            TimedGame game(request_.assets, true);
            // The tour goes first because its opening stops wait for the intro to give way to the
            // cutscene, and that to the world selection.
            measureScreens(game);
            measureThreeLayers(game);
            measureLevels(game);
            measureRestarts(game);
        }
        measureBusiestLevelInAFullHdWindow();
        measureWithoutDrawing();
    }

    void print() const {
        // A worst 99th-percentile frame of 6 ms against a three-layer median of 2 ms gives a ratio
        // of 3.
        const Worst ratio{slowestFrame_.value / threeLayers_, slowestFrame_.where};
        const Worst processorRatio{busiestLevel_.value / threeLayersProcessor_, busiestLevel_.where};
        constexpr double kLeastFramesASecond = 10000;
        std::printf("\n%-42s %10s %8s\n", "figure", "measured", "reach");
        printAtMost("99th-percentile frame, ms", slowestFrame_, kLongestFrame);
        printAtMost("the same, in frames of three layers", ratio, kMostTimesThreeLayers);
        printAtMost("CPU a frame in a level, in three layers", processorRatio,
                    kMostProcessorTimesThreeLayers);
        printAtMost("draw calls a GPU gets in a level", drawCalls_, kMostDrawCalls);
        printFigure("frames a second without drawing", {framesASecond_}, kLeastFramesASecond,
                    framesASecond_ >= kLeastFramesASecond);
        printAtMost("starting or restarting a level, ms", start_, 50);
        printAtMost("launch to first frame, ms", launch_, 500);
        // Read only now, so the peak covers all the measuring done in this process.
        printAtMost("peak memory, MB", {peakMegabytes()}, 250);
        printAtMost("growth over 300 restarts, MB", growth_, 2);
    }

private:
    std::vector<LevelId> levels() const {
        std::vector<LevelId> found;
        for (const WorldInfo& world : TumbleVemo::SharedVemo()->worlds) {
            for (LevelId level{world.name, 1}; level.number <= world.levels; ++level.number) {
                // Several levels can share the prefix, and an empty prefix selects them all.
                if (level.text().starts_with(request_.levelPrefix)) found.push_back(level);
            }
        }
        // Callers rely on at least one level: measureRestarts() takes the last, and
        // measureLevels() needs a busiest one.
        if (found.empty()) throw HostError("no level begins with " + request_.levelPrefix);
        return found;
    }

    Frames playSolution(TimedGame& game, const LevelId& level) const {
        const std::filesystem::path file = request_.solutions / (level.text() + ".txt");
        const std::optional<std::string> script = readFile(file);
        if (!script) throw HostError("cannot read " + file.string());
        Frames frames = game.measure([&] { game.run(*script); });
        // A script may end with the finger down. Lifting it here keeps it from carrying over into
        // the next play, and comes after the frames have been taken.
        if (game.isFingerDown()) game.up();
        return frames;
    }

    void measureScreens(TimedGame& game) {
        for (const Stop& stop : tour()) {
            const Frames frames = game.measure([&] { stop.play(game); });
            printRow(stop.name, frames);
            // For 600 frames this is the 594th fastest, so the six slowest do not count.
            slowestFrame_.offer(frames.percentile(0.99), stop.name);
        }
    }

    void measureThreeLayers(TimedGame& game) {
        showThreeLayers(game);
        const Frames frames = game.measure([&] { game.frames(600); });
        printRow("three blended layers", frames);
        // The median keeps a stray slow frame from changing the unit that other figures are
        // divided by.
        threeLayers_ = frames.percentile(0.5);
        threeLayersProcessor_ = frames.cpuMillisecondsPerFrame();
    }

    void measureLevels(TimedGame& game) {
        Frames busiest;
        for (const LevelId& level : levels()) {
            // From another screen, and then from the level itself.
            for (int start = 0; start < 2; ++start)
                start_.offer(startMilliseconds(game, level), level.text());
            const Frames frames = playSolution(game, level);
            if (request_.everyRow) printRow(level.text(), frames);
            slowestFrame_.offer(frames.percentile(0.99), level.text());
            drawCalls_.offer(frames.mostDrawCalls, level.text());
            // This check must come before the offer below, which raises the value it compares
            // with. Both use a strict comparison, so the frames, the id and the printed name
            // belong to the same level.
            if (frames.cpuMillisecondsPerFrame() > busiestLevel_.value) {
                busiest = frames;
                busiestId_ = level;
            }
            busiestLevel_.offer(frames.cpuMillisecondsPerFrame(), level.text());
        }
        printRow("busiest level, " + busiestLevel_.where, busiest);
    }

    // The cost of a frame grows with the window's area, and windows of this size are common.
    void measureBusiestLevelInAFullHdWindow() {
        TimedGame game(request_.assets, true, {1920, 1080});
        printRow("the same, at 1920x1080", playSolution(game, busiestId_));
    }

    // Building the level, plus the slowest frame of its fade, which is the one that first draws it.
    static double startMilliseconds(TimedGame& game, const LevelId& level) {
        const double building = millisecondsOf([&] { openLevel(level, OpeningPan::Skipped); });
        // A share of 1 picks the slowest frame. Building in 12 ms with a slowest fade frame of 9
        // ms counts as 21 ms.
        return building + game.measure([&] { game.until("fading", "false", 600); }).percentile(1);
    }

    void measureRestarts(TimedGame& game) {
        const LevelId level = levels().back();
        // measure() is used only to throw the frames away. Otherwise the stopwatch's own lists
        // would grow with every restart and count as memory growth.
        const auto restart = [&] { game.measure([&] { game.level(level); }); };
        // One restart before the baseline, so that what is loaded only the first time does not
        // count as growth.
        restart();
        const double before = residentMegabytes();
        for (int i = 0; i < kRestarts; ++i) restart();
        growth_ = {residentMegabytes() - before, level.text()};
    }

    void measureWithoutDrawing() {
        TimedGame game(request_.assets, false);
        double frames = 0;
        // The time includes reading the scripts and everything else between frames. 30000 frames
        // in 2000 ms make 15000 a second.
        const double milliseconds = millisecondsOf([&] {
            for (const LevelId& level : levels())
                frames += static_cast<double>(playSolution(game, level).milliseconds.size());
        });
        framesASecond_ = frames / milliseconds * 1000;
    }

    const Request& request_;
    Worst slowestFrame_;
    Worst busiestLevel_;  // by processor time a frame
    LevelId busiestId_;
    Worst drawCalls_;
    Worst start_;
    Worst launch_;
    Worst growth_;
    double threeLayers_ = 0;  // median milliseconds
    double threeLayersProcessor_ = 0;
    double framesASecond_ = 0;
};

}  // namespace

void printFigures(const Request& request) {
    Survey survey(request);
    survey.measure();
    survey.print();
}

}  // namespace vemo::bench
