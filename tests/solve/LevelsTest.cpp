// The game's own levels, held against all that we ask of a level.

#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>
#include <thread>

#include "solve/Table.h"
#include "support/Folders.h"

namespace vemo::solve {
namespace {

// Under the sanitizers the runs take about three times as long, so only one level in three is reviewed there:
// three or four of each ten. Each is reviewed in full, so that a level passes or fails alike in both builds,
// and the checks among levels that need whole worlds are left to the other build. The other tests replay
// every solution under the sanitizers too.
#ifdef __SANITIZE_ADDRESS__
constexpr int kOneLevelIn = 3;
#else
constexpr int kOneLevelIn = 1;
#endif

// Every level is played by two hands and scanned for lazy routes, which takes minutes of processor time: the
// test shares it among all the cores, as the other tests soon leave them free.
Workshop workshop() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return {.content = contentFolder(), .assets = assetFolder(), .jobs = std::max(cores, 4)};
}

TEST(Levels, AreWinnableForgivingAndEachTheirOwn) {
    std::vector<Review> reviews;
    for (const LevelId& level : workshop().levels()) {
        if ((level.number - 1) % kOneLevelIn != 0) continue;
        const Review& review = reviews.emplace_back(workshop(), level);
        std::ostringstream row;
        printRow(review, row);
        EXPECT_TRUE(review.faults.empty()) << row.str();
    }
    ASSERT_FALSE(reviews.empty());
    EXPECT_THAT(faultsAmong(reviews), testing::IsEmpty());
}

}  // namespace
}  // namespace vemo::solve
