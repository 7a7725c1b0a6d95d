/*
 * Tests the desktop host at several depths. The pacer is driven with invented clock times, so ten
 * seconds of frames pass without waiting. The Desktop fixture runs a real host without window or
 * sound device: a test pushes SDL events, one host step handles them, and a Witness layer in the
 * running scene writes down what arrived. Saved data is checked by opening a second object on the
 * same folder, which sees just what has reached the disk. The last test starts the whole program
 * under a virtual X server and plays it with a real pointer and keyboard.
 */
#include <gmock/gmock.h>

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Layer.h"
#include "host/DropLevel.h"
#include "host/GlSurface.h"
#include "host/desktop/DesktopHost.h"
#include "support/Matchers.h"
#include "support/Shell.h"
#include "widgets/PageScrollLayer.h"

namespace vemo {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr float kInterval = 1.0f / 60;

// Runs the pacer for ten seconds on a machine whose frames end when `finish` says. Gives the frames' lengths.
template <class Finish>
std::vector<float> pace(Finish finish) {
    FramePacer pacer;
    std::vector<float> lengths;
    // The clock is a plain variable that starts at 1 s and stops the loop at 11 s, so the result
    // doesn't depend on the speed of the machine running the test.
    for (FramePacer::Clock::time_point now(1s); now.time_since_epoch() < 11s;) {
        // A frame that ended early waits for the pacer's deadline, and one that ended late starts
        // at once.
        now = std::max(now, pacer.deadline());
        lengths.push_back(pacer.startFrame(now, kInterval));
        // `finish` takes and gives the time since the clock's epoch, not a frame's length, so a
        // caller can align the end to a grid of screen refreshes.
        now = FramePacer::Clock::time_point(finish(now.time_since_epoch()));
    }
    return lengths;
}

// Mesa's software renderer reads this when the first context is made; nothing else does.
TEST(GlSurface, DrawsInTheGamesThreadUnlessTheUserSaysOtherwise) {
    // The cast gives both elements the type const char*; with a bare nullptr the list's type could
    // not be deduced.
    for (const char* asked : {static_cast<const char*>(nullptr), "2"}) {
        if (asked) {
            setenv("LP_NUM_THREADS", asked, 1);
        } else {
            unsetenv("LP_NUM_THREADS");
        }
        { const GlSurface surface({64, 64}, GlSurface::Kind::Offscreen); }
        // The surface is already gone here, so the value has to outlast it: "0" where nothing was
        // set, and the user's "2" untouched.
        EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), asked ? asked : "0");
    }
    // The environment belongs to the whole process, so a value left behind would reach the tests
    // that run after this one.
    unsetenv("LP_NUM_THREADS");
}

TEST(FramePacer, GivesSixtyExactFramesASecondOnAnyMonitor) {
    for (const double hertz : {59.94, 60.0, 75.0, 144.0, 10000.0}) {
        const std::chrono::nanoseconds refresh(std::lround(1e9 / hertz));
        // A frame does 3 ms of work and ends at the next refresh; the division rounds down, hence
        // the + 1. At 60 Hz a refresh takes 16666667 ns, so a start at 1 s gives 1003000000 /
        // 16666667 = 60, and the end is 61 refreshes, or 1016666687 ns.
        const std::vector<float> lengths =
            pace([&](auto start) { return ((start + 3ms) / refresh + 1) * refresh; });
        EXPECT_NEAR(lengths.size(), 600, 2) << hertz;
        // The floats are compared exactly: a length that merely follows the monitor, such as 1/75,
        // fails.
        EXPECT_THAT(lengths, testing::Each(kInterval)) << hertz;
    }
}

TEST(FramePacer, KeepsTheGamesSpeedOnASlowMachineButSkipsAStall) {
    // Frames of 40 ms are reported at their true length, which keeps the game's speed, while a gap
    // of 3 s counts as a single normal interval, so nothing leaps ahead after a stall. The last
    // frame is the one checked, as the first has no frame before it to measure.
    EXPECT_FLOAT_EQ(pace([](auto start) { return start + 40ms; }).back(), 0.04f);
    EXPECT_EQ(pace([](auto start) { return start + 3s; }).back(), kInterval);
}

TEST(Trophies, OutliveTheGameAndKeepTheHighestScore) {
    const TempFolder data;
    DesktopServices services(data.path(), nullptr);
    const auto call = [&](const char* method, std::vector<HostCall::Argument> arguments = {}) {
        return services.callStatic({.method = method, .arguments = std::move(arguments)});
    };
    call("unlockAchievement", {"free_star_collector_50"});
    call("updateTopScoreLeaderboard", {"free_inorbit", 9000});
    // The lower score comes second, so a board that simply kept the latest would show 8000.
    call("updateTopScoreLeaderboard", {"free_inorbit", 8000});
    EXPECT_TRUE(call("GooglePlus_isSignedin"));

    // This second object reads the folder while `services` is still alive, so each call must have
    // saved its change itself and not left that to a destructor.
    const Trophies saved(data.path());
    EXPECT_THAT(saved.achievements(), HasSubstr("[x] Collect 50 stars\n[ ] Collect 100 stars"));
    EXPECT_THAT(saved.achievements(), Not(HasSubstr("secret")));
    EXPECT_THAT(saved.topScores(), HasSubstr("In Orbit: 9000"));
}

TEST(SocialPages, TakeNoMoreThanANameFromTheirSetting) {
    EXPECT_EQ(pageAddress("https://site/", "Kettle_harp.1"), "https://site/Kettle_harp.1");
    // Anything that could begin a new path part, a query or a shell expansion becomes a % code.
    // The byte 0xFF is negative where char is signed and must still give two digits, %FF.
    EXPECT_EQ(pageAddress("https://site/", "a/b?c=$(d) \xff"), "https://site/a%2Fb%3Fc%3D%24%28d%29%20%FF");
}

// Writes down what reaches the game.
class Witness : public Layer {
public:
    void ccTouchesBegan(Touches touches) override { note("down", touches[0]); }
    void ccTouchesMoved(Touches touches) override { note("move", touches[0]); }
    void ccTouchesEnded(Touches touches) override { note("up", touches[0]); }
    void keyBackClicked() override { heard.emplace_back("back"); }
    // The count lets a test tell whether a step advanced the game or merely handled events.
    void update(float) override { ++frames; }

    std::vector<std::string> heard;
    int frames = 0;

private:
    // Gives lines such as "down 0 at 10 20": the finger's number, then its place in the game's
    // coordinates, rounded so that scaling errors don't show.
    void note(const std::string& what, const Touch& touch) {
        heard.push_back(what + ' ' + std::to_string(touch.id) + " at " +
                        std::to_string(std::lround(touch.location.x)) + ' ' +
                        std::to_string(std::lround(touch.location.y)));
    }
};

// On a machine with no sound device.
class Desktop : public testing::Test {
protected:
    Desktop() {
        witness->setTouchEnabled(true);
        witness->setKeypadEnabled(true);
        witness->scheduleUpdate();
        Scene* scene = makeNode<Scene>();
        scene->addChild(witness);
        director().replaceScene(scene);
        // A whole step runs with the new scene before a test sends its first event.
        host.step();
    }

    // Queues the events in order and handles them in a single step, so a press and its release can
    // fall into the same frame. SDL copies an event when it is pushed, so the loop's own copy may
    // go.
    void send(std::initializer_list<SDL_Event> events) {
        for (SDL_Event event : events) SDL_PushEvent(&event);
        host.step();
    }
    static SDL_Event window(SDL_WindowEventID what) {
        return {.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
    }
    static SDL_Event click(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        return {.button = {.type = type, .button = button, .x = x, .y = y}};
    }
    static SDL_Event glide(int x, int y) { return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}; }
    // SDL gives a finger's place as a share of the window from 0 to 1: 0.5 and 0.25 in 480 x 320
    // are 240 and 80.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        return {.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}};
    }
    static SDL_Event escape(bool repeat) {
        return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}};
    }

    // The order of these members matters. SDL reads both driver names when the host starts it, so
    // they stand before `host`; destruction runs backwards, so the host closes before its data
    // folder and the variables go.
    ScopedVariable video{"SDL_VIDEODRIVER", "offscreen"};
    ScopedVariable sound{"SDL_AUDIODRIVER", "none"};
    TempFolder data;
    DesktopHost host{{.size = {480, 320}, .assetFolder = assetFolder(), .dataFolder = data.path()}};
    Witness* witness = makeNode<Witness>();
};

// Moving without a button and pressing the right one leave no line. The mouse is finger 0 and
// SDL's finger 77 becomes 1, the next free number. The second Escape is a key repeat and gives no
// second "back".
TEST_F(Desktop, TakesTheLeftButtonAndTouchesAsFingersAndEscapeAsBack) {
    send({glide(1, 1), click(SDL_MOUSEBUTTONDOWN, 2, 2, SDL_BUTTON_RIGHT), click(SDL_MOUSEBUTTONDOWN, 10, 20),
          finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), glide(30, 40), click(SDL_MOUSEBUTTONUP, 30, 40),
          finger(SDL_FINGERUP, 77, 1, 1), escape(false), escape(true)});

    EXPECT_THAT(witness->heard, ElementsAre("down 0 at 10 20", "down 1 at 240 80", "move 0 at 30 40",
                                            "up 0 at 30 40", "up 1 at 480 320", "back"));
}

// Losing the focus lifts the finger at its last known place, 10 20. The real release at 5 5 comes
// later in the same step and must not be heard as a second one.
TEST_F(Desktop, LiftsAHeldFingerOnceWhenItLosesTheFocus) {
    send({click(SDL_MOUSEBUTTONDOWN, 10, 20), window(SDL_WINDOWEVENT_FOCUS_LOST),
          click(SDL_MOUSEBUTTONUP, 5, 5)});

    EXPECT_THAT(witness->heard, ElementsAre("down 0 at 10 20", "up 0 at 10 20"));
}

TEST_F(Desktop, StillSwipesPagesThatWereLockedUnderAHeldButton) {
    PageScrollLayer* pages = PageScrollLayer::nodeWithLayers({make<Layer>(), make<Layer>()}, 0, 1);
    witness->addChild(pages);
    send({click(SDL_MOUSEBUTTONDOWN, 400, 100)});
    // The pages saw the press but are switched off for the release. Were they to go on waiting for
    // that first finger, they would ignore the swipe below.
    pages->setTouchEnabled(false);
    send({click(SDL_MOUSEBUTTONUP, 400, 100)});
    pages->setTouchEnabled(true);

    send({click(SDL_MOUSEBUTTONDOWN, 400, 100), glide(350, 100), glide(200, 100),
          click(SDL_MOUSEBUTTONUP, 200, 100)});

    EXPECT_EQ(pages->getCurrentScreen(), 1);
}

TEST_F(Desktop, KeepsItsViewWhenResized) {
    // The view scales by the smaller of 1160 / 480 and 640 / 320, which is 2, and fills 960 x 640
    // with a bar of 100 on either side. A click at 120 40 is thus (120 - 100) / 2 = 10 and 40 / 2
    // = 20.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 1160, 640);
    send({click(SDL_MOUSEBUTTONDOWN, 120, 40)});

    EXPECT_EQ(director().winSize(), Size(480, 320));
    EXPECT_THAT(witness->heard, ElementsAre("down 0 at 10 20"));
}

TEST_F(Desktop, RestsAndSavesWhileMinimised) {
    store().setInt("unflushed", 1);
    const int frames = witness->frames;

    send({window(SDL_WINDOWEVENT_MINIMIZED)});
    EXPECT_EQ(witness->frames, frames);
    EXPECT_TRUE(audio().isMusicPaused());
    // A separate Store reads the file, so the value must have been flushed by the step that
    // minimised the window.
    EXPECT_EQ(Store(data / kStoreFileName).getInt("unflushed"), 1);

    send({window(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_EQ(witness->frames, frames + 1);
    EXPECT_FALSE(audio().isMusicPaused());
}

TEST_F(Desktop, StopsTheScreenSaverOnlyWhenAskedAndEndsWhenClosed) {
    // SDL 2 turns the screen saver off by itself when video starts, so this holds because the host
    // turns it on again.
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    callHost({.method = "setKeepScreenOn", .arguments = {true}});
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());

    EXPECT_FALSE(host.isOver());
    send({{.type = SDL_QUIT}});
    EXPECT_TRUE(host.isOver());
}

TEST(RealWindow, IsClickedToAWinAndLeftWithEscape) {
    const DropLevelAssets assets;
    const TempFolder data;
    // Clicks until a saved file mentions isfinished, then presses Escape until the process has
    // gone. In the first loop `kill -0` fails once the game has died, and `set -e` then ends the
    // script instead of clicking forever. The final `wait` hands on the game's own exit status,
    // and the trap stops a game still running when the script fails.
    const auto script = data.write("player.sh", R"(
        set -e
        tumblevemo --size 480x320 --assets "$1" --data "$2" --level upthehills 1 &
        game=$!
        trap 'kill $game 2>/dev/null || true' EXIT
        window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Tumble Vemo')
        xdotool windowfocus --sync "$window" mousemove --window "$window" 4 160

        until grep -qs isfinished "$2"/*.txt; do xdotool click 1; sleep 0.3; kill -0 $game; done
        while kill -0 $game 2>/dev/null; do xdotool key Escape; sleep 0.3; done
        wait $game
    )");
    const ShellResult result = runShell("xvfb-run --auto-servernum bash " + shellWord(script) + ' ' +
                                        shellWord(assets.path()) + ' ' + shellWord(data.path()));

    EXPECT_EQ(result.status, 0) << result.output << result.errors;
    EXPECT_THAT(Trophies(data.path()).topScores(), Not(HasSubstr("Up the Hills: 0")));
}

}  // namespace
}  // namespace vemo
