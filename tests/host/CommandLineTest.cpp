/*
 * Runs the programs through a shell, as a user would, and compares exit status, output and errors.
 * The first test holds a table of bad starts to one form of refusal, and the others cover data
 * folders, running without graphics and the lock between games. One test calls SurfaceSize
 * directly, since its limit depends on the renderer.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "host/HostError.h"
#include "host/SurfaceSize.h"
#include "support/Shell.h"

namespace vemo {
namespace {

using testing::HasSubstr;

TEST(CommandLines, RefuseABadStartWithOneClearLine) {
    // The offscreen driver gives a window without a display, so these cases get past that check to
    // the one they are about.
    const std::string window = "SDL_VIDEODRIVER=offscreen tumblevemo ";
    const std::pair<std::string, const char*> cases[] = {
        {"tumblevemo --colour", "--colour"},
        {"tumblevemo --size big", "WxH"},
        {"tumblevemo --size 239x160", "240x160"},
        {"tumblevemo --size 99999x999", "side above"},
        {window + "--size 8193x720", "side above 8192"},
        {"drive --size 720x8193 -", "side above 8192"},
        {"tumblevemo --assets nowhere", "no asset folder nowhere"},
        {"tumblevemo --level upthehills 1 --starmap", "excludes"},
        {"tumblevemo", "no display"},
        {"env -u XDG_RUNTIME_DIR tumblevemo", "no display"},
        {"SDL_VIDEODRIVER=dummy tumblevemo", "no OpenGL ES 1.1 context"},
        {window + "--assets .", "world list"},
        {"SDL_AUDIODRIVER=alsa AUDIODEV=absent " + window + "--assets .", "world list"},
        {window + "--level upthehills one", "a world and a number"},
        {window + "--level ../upthehills 1", "no world"},
        {window + "--edit upthehills 999", "no level 999"},
        {"drive", "SCRIPT"},
        {"drive nothing.txt", "cannot read nothing.txt"},
        {"drive --size 240x159 -", "240x160"},
        {"drive --assets nowhere -", "no asset folder nowhere"},
        {"touch saved; drive --data saved -", "data folder saved is not a folder"},
        {"drive --data /dev/null -", "data folder /dev/null is not a folder"},
        {"drive --data /proc -", "cannot write in the data folder /proc"},
        {window + "--data /dev/null", "data folder /dev/null is not a folder"},
        {window + "--data /proc", "cannot write in the data folder /proc"},
        {"touch free-worlds.dat; drive --no-draw --assets . -", "world list"},
        {"printf 'frames 1\\nexpect frame 2\\nstate' | drive --no-draw -",
         "line 2: expect frame 2: frame is 1"},
        {"solve try upthehills 1 30 20-10", "rising timing"},
    };
    for (const auto& [command, reason] : cases) {
        SCOPED_TRACE(command);
        const ShellResult result = runShell(command);
        // The same form for each refusal: status 1, one line of errors and no output. In the
        // script from printf, the state command after the failed expectation must print nothing,
        // so the script stops at its first error.
        EXPECT_EQ(result.status, 1);
        EXPECT_THAT(result.errors, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1) << result.errors;
        EXPECT_EQ(result.output, "");
    }
}

TEST(SurfaceSizes, AreRefusedBeyondTheLargestViewportOfTheRenderer) {
    const auto refusal = [](SurfaceSize size) -> std::string {
        try {
            // The limit is inclusive and holds for each side by itself: 4096x2048 passes, while
            // 1280x2049 fails by its height alone.
            size.checkDrawable({4096, 2048});
            return "";
        } catch (const HostError& error) {
            return error.what();
        }
    };
    EXPECT_EQ(refusal({4096, 2048}), "");
    EXPECT_EQ(refusal({1280, 720}), "");
    EXPECT_EQ(refusal({4097, 720}), "the size 4097x720 is more than the renderer can draw, 4096x2048");
    EXPECT_EQ(refusal({1280, 2049}), "the size 1280x2049 is more than the renderer can draw, 4096x2048");
}

TEST(CommandLines, DriveKeepsDataOnlyWhereAskedAndNeedsNoGlWithoutDrawing) {
    // With no vendor library named, EGL finds no driver. Runs with --no-draw must work all the
    // same, and the last one, which draws, is refused. The 7 is still there in a second run
    // because both name a folder; the 8 is lost without one.
    const ShellResult result = runShell(R"(
        set -e
        export __EGL_VENDOR_LIBRARY_FILENAMES=none
        echo 'set key 7' | drive --no-draw --data saved -
        echo 'get key' | drive --no-draw --data saved -
        echo 'set key 8' | drive --no-draw -
        echo 'get key' | drive --no-draw -
        drive - || echo refused
    )");
    EXPECT_EQ(result.output, "{\"key\": 7}\n{\"key\": null}\nrefused\n") << result.errors;
}

TEST(CommandLines, LetOneGameAtATimeUseADataFolderUntilItEndsHoweverItEnds) {
    // The holder reads from a pipe that descriptor 3 keeps open, so it goes on waiting for
    // commands. Its first answer in held.txt shows that it has the folder, and only then do the
    // others try. The copy made before them shows that a refused game writes nothing. KILL leaves
    // the holder no chance to clean up, and `wait` makes sure it is gone before the folder is used
    // again.
    const ShellResult result = runShell(R"(
        set -e
        echo 'set stars 5' | drive --no-draw --data saved -
        mkfifo commands
        drive --no-draw --data saved commands >held.txt &
        holder=$!
        exec 3>commands
        echo 'get stars' >&3
        until [ -s held.txt ]; do sleep 0.05; done
        cp -a saved before

        echo 'set stars 1' | drive --no-draw --data saved - 2>>refused.txt || echo "drive $?"
        SDL_VIDEODRIVER=offscreen timeout 60 tumblevemo --size 480x320 --data saved 2>>refused.txt || echo "window $?"
        diff -r before saved && echo untouched
        kill -KILL $holder
        wait $holder || echo killed
        echo 'get stars' | drive --no-draw --data saved -
        cat refused.txt
    )");
    // A status of 1 from the window means refusal, as `timeout` would have ended a hanging one
    // with 124. The 5 stars show that the refused attempt to set 1 changed nothing.
    EXPECT_EQ(result.output,
              "drive 1\nwindow 1\nuntouched\nkilled\n{\"stars\": 5}\n"
              "drive: the data folder saved is in use by another game\n"
              "tumblevemo: the data folder saved is in use by another game\n")
        << result.errors;
}

}  // namespace
}  // namespace vemo
