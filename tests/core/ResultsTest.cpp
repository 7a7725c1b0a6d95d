/*
 * Saves level results through the shared game object and checks what ends up in the store and what
 * is reported to the host. The fixture's engine supplies a list of two worlds and records the host
 * calls, so each test can read back both sides of a save.
 */
#include "core/StoreKeys.h"
#include "core/TumbleVemo.h"
#include "support/TestEngine.h"

namespace vemo {
namespace {

using testing::ElementsAre;

class Results : public testing::Test {
protected:
    std::vector<std::string> achievements() const {
        std::vector<std::string> names;
        for (const HostCall& call : engine.hostCalls("unlockAchievement")) {
            names.push_back(std::get<std::string>(call.arguments.at(0)));
        }
        return names;
    }

    // Members are initialised in order, so the engine and its world list exist before the shared
    // game object is asked for below.
    TestEngine engine{{.assets = {{kWorldListFile,
                                   "world\nname inorbit\nlevels 2\npoints 6\ndone\n"
                                   "world\nname ticktockland\nlevels 1\npoints 3\nunlock 30\ndone\n"}}}};
    TumbleVemo* game = TumbleVemo::SharedVemo();
};

TEST_F(Results, StarsAndPointsKeepTheirBestApart) {
    game->SaveResults("ticktockland", 1, 1, 100);
    // The result tells whether the points beat the level's best: more stars with fewer points give
    // false, and so do equal points.
    EXPECT_TRUE(game->SaveResults("inorbit", 1, 2, 1500));
    EXPECT_FALSE(game->SaveResults("inorbit", 1, 3, 1200));
    EXPECT_FALSE(game->SaveResults("inorbit", 1, 0, 1500));

    const Store saved(engine.dataFolder() / kStoreFileName);
    // Stars and points each keep their own maximum, though from different runs: 3 and 1500. The
    // totals add ticktockland's 1 star and 100 points, giving 4 and 1600.
    const std::pair<const char*, int> expected[] = {
        {"isfinished-inorbit-1", 1}, {"collectedstars-inorbit-1", 3},     {"collectedstars-inorbit", 3},
        {"collectedstars", 4},       {"collectedpoints-inorbit-1", 1500}, {"collectedpoints-inorbit", 1500},
        {"collectedpoints", 1600},
    };
    for (const auto& [key, value] : expected) EXPECT_EQ(saved.getInt(key), value) << key;

    const std::vector<HostCall> posts = engine.hostCalls("updateTopScoreLeaderboard");
    // Each of the four saves posts twice, first its world and then all worlds, even when nothing
    // improved. Entries 2 and 3 belong to the second save.
    ASSERT_EQ(posts.size(), 8);
    EXPECT_THAT(posts[2].arguments, ElementsAre(std::string("free_inorbit"), 1500));
    EXPECT_THAT(posts[3].arguments, ElementsAre(std::string("free_allworlds"), 1600));
}

TEST_F(Results, EachAchievementIsReportedOnce) {
    EXPECT_EQ(game->GetNextUnlockReq(), 30);
    // 44 stars pass the only unlock mark, 30. They also leave six to the collector's 50, which
    // three in inorbit and three in ticktockland supply.
    store().setInt(kStarsKey, 44);
    EXPECT_EQ(game->GetNextUnlockReq(), 0);

    game->SaveResults("inorbit", 2, 0, 0);
    game->SaveResults("inorbit", 2, 3, 0);
    game->SaveResults("ticktockland", 1, 3, 0);
    game->SaveResults("unlisted", 1, 3, 0);
    // Only this save brings inorbit to its six stars, so its perfect achievement comes last.
    game->SaveResults("inorbit", 1, 3, 0);
    EXPECT_THAT(achievements(),
                ElementsAre("free_inorbit_complete", "free_star_collector_50", "free_inorbit_perfect"));
    EXPECT_TRUE(store().getBool("uachievement-free_star_collector_50"));
}

}  // namespace
}  // namespace vemo
