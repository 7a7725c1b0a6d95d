// The game's own levels, held against all that we ask of a level.

#include <gmock/gmock.h>

#include <sstream>

#include "solve/Table.h"
#include "support/Folders.h"

namespace vemo::solve {
namespace {

Workshop workshop() {
    return {.content = contentFolder(), .assets = assetFolder(), .jobs = 4};
}

TEST(Levels, AreWinnableForgivingAndEachTheirOwn) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "Thousands of runs take too long here. The solutions alone are replayed by other tests.";
#endif
    std::vector<Review> reviews;
    for (const LevelId& level : workshop().levels()) {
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
