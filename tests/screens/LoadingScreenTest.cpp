/*
 * Loads a level and checks when the loading screen holds it back with a reminder to sign in. A
 * test shows the screen with one helper, and the other then proves that no answer is awaited: the
 * level comes after 28 to 32 frames.
 */
#include "core/Navigation.h"
#include "support/TestWorldSelect.h"

namespace vemo {
namespace {

const std::string kNotNow = "300 380";
const std::string kSignIn = "660 380";

void showLoadingScreen(TestWorldSelect& game) {
    game.open();
    LoadLevel("upthehills", 1, false, false, false);
    game.until("fading", "false", 60);
}

void expectLevelInHalfASecond(TestWorldSelect& game) {
    game.run("frames 28\n expect scene loading\n until scene level 4\n until fading false 60");
}

TEST(LoadingScreen, TheReminderWaitsForAnAnswerAndComesOnlyOnce) {
    for (const std::string& answer : {kNotNow, kSignIn}) {
        TestWorldSelect game;
        showLoadingScreen(game);
        // Neither a finger that slides from one answer to the other nor the back key counts as an
        // answer.
        game.run("down " + kNotNow + "\n move " + kSignIn + "\n up\n back\n frames 200");
        // The second tap comes after the answer and must not sign in, or sign in twice.
        game.run("expect scene loading\n expect exited false\n tap " + answer + "\n tap " + kSignIn);
        expectLevelInHalfASecond(game);
        EXPECT_EQ(game.hostCalls("gameServicesSignIn").size(), answer == kSignIn ? 1u : 0u);

        game.restart();
        game.setSignedIn(false);
        showLoadingScreen(game);
        expectLevelInHalfASecond(game);
    }
}

TEST(LoadingScreen, ASignedInPlayerIsRemindedOnlyAfterSigningOut) {
    TestWorldSelect game;
    game.setSignedIn(true);
    showLoadingScreen(game);
    EXPECT_EQ(game.state<std::string>("music"), "");
    expectLevelInHalfASecond(game);

    game.setSignedIn(false);
    showLoadingScreen(game);
    game.run("frames 200\n expect scene loading");
}

}  // namespace
}  // namespace vemo
