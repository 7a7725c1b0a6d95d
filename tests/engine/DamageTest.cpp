#include "engine/Damage.h"
#include "engine/TargetChanges.h"

#include "core/Prelude.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vemo {
namespace {

using engine::Damage;

TEST(Damage, BoxesGrowToWholePixelsWithinTheBoundsAndJoinOnlyWhereTheyOverlap) {
    Damage damage({0, 0, 100, 50});
    damage.add({10.5f, 10.2f, 4, 4});  // 10..15 by 10..15
    damage.add({14, 14, 6, 6});        // overlaps it
    damage.add({20, 0, 5, 5});         // touches neither
    damage.add({95, 45, 10, 10});      // partly beyond the bounds
    damage.add({-20, -20, 10, 10});    // wholly beyond them
    damage.add({30, 30, 0, 0});        // nothing
    EXPECT_THAT(damage.boxes(), testing::UnorderedElementsAreArray(
                                    std::vector<Rect>{{10, 10, 10, 10}, {20, 0, 5, 5}, {95, 45, 5, 5}}));
    EXPECT_DOUBLE_EQ(damage.share(), (100 + 25 + 25) / 5000.0);
}

TEST(Damage, ABoxThatGrowsJoinsOnesItCameToOverlap) {
    Damage damage({0, 0, 100, 100});
    damage.add({0, 0, 10, 10});
    damage.add({40, 0, 10, 10});
    damage.add({5, 5, 40, 2});  // reaches both, so all three become one
    EXPECT_EQ(damage.boxes(), (std::vector<Rect>{{0, 0, 50, 10}}));
}

TEST(Damage, BoxesThatWouldWasteMuchWhenJoinedKeepApart) {
    const auto overlapping = [](const Rect& a, const Rect& b) {
        const Rect common = a.overlap(b);
        return common.width > 0 && common.height > 0;
    };
    Damage crossed({0, 0, 1000, 1000});
    crossed.add({0, 490, 1000, 20});
    crossed.add({490, 0, 20, 1000});  // crosses it: joined, they would be the whole
    crossed.add({100, 100, 10, 10});
    crossed.add({104, 104, 10, 10});  // joined with that one, as that wastes little
    const std::vector<Rect> boxes = crossed.boxes();
    EXPECT_EQ(boxes.size(), 4u);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(overlapping(boxes[i], boxes[j]));
    }
    EXPECT_DOUBLE_EQ(crossed.share(), (1000 * 20 + 20 * 980 + 14 * 14) / 1e6);
}

TEST(Damage, TooManyBoxesAreAllOfIt) {
    Damage damage({0, 0, 3000, 10});
    for (int i = 0; i < 1100; ++i) damage.add({i * 2.0f, 0, 1, 1});
    EXPECT_TRUE(damage.isAll());
    EXPECT_EQ(damage.boxes(), (std::vector<Rect>{{0, 0, 3000, 10}}));
    EXPECT_DOUBLE_EQ(damage.share(), 1);
}

TEST(Damage, RedrawnPictureDiffersInBandsOfRowsWhoseShortGapsAreClosed) {
    const engine::Image before(12, 9);
    engine::Image after = before;
    const std::pair<int, int> changed[] = {{1, 1}, {3, 2}, {10, 1}, {5, 6}, {0, 8}, {11, 8}};
    for (const auto& [x, y] : changed) after.at(x, y) = kWhite;
    // The band of the first four rows holds a box from 1 to 3, whose gap is short, and one at 10; the last
    // band has a single row.
    EXPECT_EQ(engine::differingBoxes(before, after),
              (std::vector<Rect>{{1, 0, 3, 4}, {10, 0, 1, 4}, {5, 4, 1, 4}, {0, 8, 1, 1}, {11, 8, 1, 1}}));
    EXPECT_TRUE(engine::differingBoxes(before, before).empty());
}

}  // namespace
}  // namespace vemo
