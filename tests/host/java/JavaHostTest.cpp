/*
 * Compares the game inside a Java virtual machine with the same game played without one. Tour
 * plays in this process and records two texts: a script of commands with the frames between them,
 * and the host calls they caused. runJava hands the script to TestHost in a child process, whose
 * output has to equal the recorded calls. This works only while both runs see the same assets and
 * environment and advance by the same number of frames, so the fixture holds these for both.
 */
#include <sstream>

#include "engine/Files.h"
#include "host/DropLevel.h"
#include "support/MenuGame.h"
#include "support/Shell.h"

namespace vemo {
namespace {

using testing::HasSubstr;

// Tour finds a button by the name of its picture, so these two names serve both to draw the added
// buttons and to press them.
constexpr char kTwitterButton[] = "hud-btn_notnow.png";
constexpr char kFacebookButton[] = "levelbox-new.png";

// One world of one level, so that a single win earns an achievement, and social buttons in its scenery.
class TourAssets : public DropLevelAssets {
public:
    // The base class has already copied the real assets, so these writes replace files in the
    // copy.
    TourAssets() {
        write("free-worlds.dat",
              "world\nname upthehills\nlevels 1\npoints 3\ntitlepos 0 2900\nlevelpos 0 -800\ndone\n");
        const auto button = [](const std::string& frame, const std::string& x, const std::string& action) {
            return "sprite\nfile " + frame + "\nsframe 1\nposition " + x + " 300\nbtnaction " + action +
                   "\ndone\n";
        };
        const std::string scene = "scene-upthehills_worldselect_idle.dat";
        // The old scene is read while the arguments are evaluated, before write replaces the file,
        // so its own sections survive behind the two new buttons.
        write(scene, button(kTwitterButton, "100", "opentwitter") +
                         button(kFacebookButton, "700", "openfacebook") + readFile(*this / scene).value());
    }
};

// Plays, without Java, past every call of a host method. It writes down the way for TestHost, and what that
// should print.
class Tour {
public:
    explicit Tour(const TourAssets& assets) : game_({.size = {480, 320}}) {
        for (const auto& file : std::filesystem::directory_iterator(assets.path())) {
            if (file.path().extension() != ".dat") continue;
            game_.writeAsset(file.path().filename(), readFile(file).value());
        }
        // The game has to start anew to read the assets just written.
        game_.restart();
        leaveDuringTheStory();
        pressTheMenusButtons();
        signInAndWin();
        catchUp();
    }

    std::string script;
    std::string expected;

private:
    void leaveDuringTheStory() {
        game_.await("cutscene");
        play("back");
        // The note must come before the restart, as it still reads the old game's frame and call
        // counts. Both marks then return to zero along with the new game's counts.
        note("restart");
        game_.restart();
        frame_ = calls_ = 0;
    }

    void pressTheMenusButtons() {
        game_.await("worldselect");
        play("tap 240 20");
        game_.frames(240);
        press(kTwitterButton);
        press(kFacebookButton);
        press("hud-btn_gpg_achievements.png");
        press("hud-btn_gpg_leaderboard.png");
        press("ui_button-play_static.png");
        game_.frames(90);
        press("levelbox.png");
    }

    void signInAndWin() {
        game_.await("loading");
        press("hud-btn_googlesignin.png");
        // The context is lost while the level is still loading, so the way to the win also covers
        // rebuilding what was drawn.
        play("lose-context");
        game_.await("level");
        play("tap 240 160");
        game_.until("won", "true", 600);
        game_.frames(60);
        // This command is noted but not played here, as it is TestHost that looks at the screen;
        // its answer is therefore added to the expected text by hand.
        note("look");
        expected += "a picture\n";
    }

    void press(std::string_view frame) {
        // `find` is followed by front(), which needs at least one match. Throwing also names the
        // picture and stops the tour at the step that went wrong.
        if (!game_.shows(frame)) throw HostError(std::string(frame) + " is not on the screen");
        const Rect button = game_.find(frame).front();
        play("tap " + std::to_string(button.x + button.width / 2) + ' ' +
             std::to_string(button.y + button.height / 2));
        game_.frames(30);
    }

    void play(const std::string& command) {
        note(command);
        game_.run(command);
    }

    // Settles the frames and calls up to now before adding the command, so the script runs it at
    // the same frame as this game did.
    void note(const std::string& command) {
        catchUp();
        script += command + '\n';
    }

    // Writes down what has happened since the last time. With 120 frames noted and the game now at
    // 150, it adds "frames 30" and moves the mark to 150. New host calls become lines like
    // "setKeepScreenOn true", the method first and then its arguments.
    void catchUp() {
        script += "frames " + std::to_string(game_.frame() - frame_) + '\n';
        frame_ = game_.frame();
        for (; calls_ < std::ssize(game_.hostCalls()); ++calls_) {
            const HostCall& call = game_.hostCalls()[calls_];
            std::ostringstream line;
            line << call.method << std::boolalpha;
            for (const auto& argument : call.arguments)
                std::visit([&](auto& value) { line << ' ' << value; }, argument);
            expected += line.str() + '\n';
        }
    }

    MenuGame game_;
    int frame_ = 0;
    int calls_ = 0;
};

class JavaLibrary : public testing::Test {
protected:
    ShellResult runJava(const std::string& script, const std::string& engineActivity,
                        const std::string& gameActivity) {
        // The child process inherits both variables, and they are put back when this returns.
        const ScopedVariable engineClass("TUMBLEVEMO_ENGINE_ACTIVITY", engineActivity);
        const ScopedVariable gameClass("TUMBLEVEMO_GAME_ACTIVITY", gameActivity);
        return runShell(VEMO_JAVA_COMMAND " -Xcheck:jni -Xmx64m -XX:+UseSerialGC -Djava.library.path=" +
                        shellWord(buildFolder()) + " -cp " + shellWord(buildFolder() / "java_test_host.jar") +
                        " TestHost " + shellWord(assets.path()) + " data " +
                        shellWord(scripts.write("script", script)));
    }

    // Both runs need these accounts, as the names appear in the expected calls as well as in the
    // output.
    ScopedVariable twitter{"TUMBLEVEMO_TWITTER", "an_account"};
    ScopedVariable facebook{"TUMBLEVEMO_FACEBOOK", "a.page"};
    TourAssets assets;
    TempFolder scripts;
};

// The checker's warnings go to standard output, so an exact output shows that there were none.
TEST_F(JavaLibrary, PlaysTheGameAndCallsAllTwelveHostMethods) {
    const Tour tour(assets);
    const ShellResult result = runJava(tour.script, "TestHost$EngineActivity", "TestHost$GameActivity");

    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(result.output, tour.expected);
    // The comparison above would also pass if both runs left out a call, so the twelve are named
    // here. The score is given by its first digit alone, which leaves its exact value open.
    for (const char* call :
         {"requestSafeExit\n", "setKeepScreenOn true\n", "openTwitter an_account\n", "openFacebook a.page\n",
          "hideAdsPopup\n", "showAdsPopup\n", "showAchievements\n", "gameServicesSignIn\n",
          "GooglePlus_isSignedin\n", "updateTopScoreLeaderboard free_upthehills 9",
          "unlockAchievement free_upthehills_complete\n", "showLeaderboards free_allworlds\n"}) {
        EXPECT_THAT(result.output, HasSubstr(call));
    }
}

TEST_F(JavaLibrary, GoesOnAsSignedOutWhenClassesAndMethodsAreMissingOrThrow) {
    const ShellResult result = runJava(Tour(assets).script, "no/such/Activity", "TestHost$BrokenActivity");

    EXPECT_EQ(result.status, 0) << result.errors;
    // The sign-in request is the one call that still leaves a line. The script is the full tour,
    // so the picture shows that the game went on to the end without its other calls.
    EXPECT_EQ(result.output, "gameServicesSignIn\na picture\n");
}

TEST_F(JavaLibrary, EndsTheStartWithoutAWorldList) {
    // An empty file replaces the list, so the start must end with a message and status 1, before
    // "look" can print anything.
    assets.write("free-worlds.dat", "");
    const ShellResult result = runJava("look\n", "none", "none");

    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.errors, HasSubstr("tumblevemo: the world list free-worlds.dat is missing or empty\n"));
    EXPECT_EQ(result.output, "");
}

}  // namespace
}  // namespace vemo
