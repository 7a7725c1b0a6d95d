/*
 * Plays swipes on a row of pages and checks where the layer is held, where it settles and what its
 * delegate is told. slide leaves the finger down, so the test chooses how the touch ends: a lift
 * starts a glide that is over after 49 frames, a cancel puts the layer back without one.
 */
#include "support/TestEngine.h"
#include "widgets/PageScrollLayer.h"

namespace vemo {
namespace {

class PageScroll : public testing::Test {
protected:
    PageScrollLayer* add(int pageCount) {
        PageScrollLayer::Pages pages;
        while (std::ssize(pages) < pageCount) pages.emplace_back(make<Layer>());
        PageScrollLayer* layer = engine.add(PageScrollLayer::nodeWithLayers(pages, 0, 1));
        layer->setDelegate(&delegate);
        return layer;
    }

    // The travel counts from where the swipe is recognised.
    void slide(float travel) {
        engine.down(Point{440, 300});
        engine.move({480, 300});
        engine.move({480 + travel, 300});
    }

    TestEngine engine;
    PageScrollLayerDelegate delegate;
};

TEST_F(PageScroll, SwipeFollowsTheFingerResistsAtTheEndsAndSettles) {
    // Pages are 960 wide. 99 points spring back and 100 turn the page. Past either end travel
    // counts at 0.4, so 200 holds at 80, and -200 on the last page at -1920 - 80 = -2000. A long
    // drag goes to the nearest page: -1440, one and a half pages, still lands on 1, and -1441 on
    // 2.
    const struct {
        int from;
        float travel, heldAt;
        int to;
    } cases[] = {{0, -99, -99, 0},    {0, -100, -100, 1},   {1, 100, -860, 0},   {0, 200, 80, 0},
                 {2, -200, -2000, 2}, {0, -1440, -1440, 1}, {0, -1441, -1441, 2}};
    PageScrollLayer* layer = add(3);
    for (const auto& [from, travel, heldAt, to] : cases) {
        SCOPED_TRACE(travel);
        layer->selectPage(from);
        slide(travel);
        EXPECT_EQ(layer->position().x, heldAt);
        engine.up();
        EXPECT_EQ(delegate.currentDot, to);
        EXPECT_TRUE(delegate.scrolling);
        engine.frames(49);
        EXPECT_EQ(layer->position().x, -960.0f * to);
        EXPECT_FALSE(delegate.scrolling);
    }
}

TEST_F(PageScroll, CancelledSwipeSnapsBackAndIsOver) {
    PageScrollLayer* layer = add(2);
    slide(-300);
    const Touch touch;
    engine.engine().touches(TouchPhase::Cancelled, {&touch, 1});
    EXPECT_EQ(layer->position().x, 0);
    EXPECT_FALSE(delegate.scrolling);
}

TEST_F(PageScroll, LosingPagesKeepsItOnOneThatExistsAndWithNoneItRests) {
    PageScrollLayer* layer = add(2);
    layer->selectPage(1);
    layer->removePageWithNumber(0);
    engine.frames(49);
    // The sum is the place of the remaining page on the screen, so it is 0 wherever that page sits
    // in the row.
    EXPECT_EQ(layer->position().x + layer->getPages().front()->position().x, 0);

    layer->removePage(layer->getPages().front());
    slide(-300);
    engine.up();
    EXPECT_EQ(layer->position().x, 0);
    EXPECT_FALSE(delegate.scrolling);
}

}  // namespace
}  // namespace vemo
