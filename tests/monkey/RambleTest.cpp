#include "monkey/Ramble.h"
#include "support/Folders.h"
#include "support/Matchers.h"

namespace vemo {
namespace {

constexpr const char* kScreens[] = {
    "intro",   "cutscene", "title", "world",         "levels",     "settings",     "tutorial",
    "starmap", "loading",  "level", "tutorial page", "pause menu", "success menu", "editor",
};

bool sawEveryScreen(const Ramble& ramble) {
    return std::ranges::all_of(kScreens,
                               [&](auto screen) { return ramble.framesByScreen().contains(screen); });
}

// Any change to a level or a button changes the whole run, so it goes on for as long as that takes.
TEST(RandomPlay, ReachesEveryScreenAndBreaksNone) {
    constexpr int kRound = 20'000;  // frames
    constexpr int kMostRounds = 15;
    Ramble ramble({.assetFolders = {assetFolder()}, .drawing = false}, 1);
    for (int round = 0; round < kMostRounds && !sawEveryScreen(ramble); ++round) ramble.run(kRound);

    for (const char* screen : kScreens)
        EXPECT_THAT(ramble.framesByScreen(), testing::Contains(testing::Key(screen)));
}

TEST(RandomPlay, DrawsThroughLostContexts) {
    Ramble ramble({.size = {480, 320}, .assetFolders = {assetFolder()}}, 2);
    ramble.run(4'000);
    EXPECT_THAT(ramble.framesByScreen(), testing::Contains(testing::Key("level")));
}

}  // namespace
}  // namespace vemo
