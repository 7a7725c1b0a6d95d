/*
 * Checks how a surface size becomes a scale and a view, and how offsets, touches and snapped
 * positions follow from them on one small screen.
 */
#include "core/Layout.h"

#include "core/GameApplication.h"
#include "support/TestEngine.h"

namespace vemo {
namespace {

TEST(Layout, SurfaceDecidesScaleAndView) {
    const struct {
        int width, height;
        float scale;
        Size view;
    } cases[] = {
        {480, 320, 0.5f, {480, 320}},  {800, 480, 0.75f, {800, 480}},   {1024, 600, 0.75f, {960, 600}},
        {1280, 720, 1, {1280, 720}},   {1280, 800, 1.25f, {1024, 640}}, {1920, 1200, 1.75f, {1097, 685}},
        {1280, 400, 0.5f, {640, 400}}, {3840, 1080, 1.5f, {1280, 720}}, {960, 2000, 1, {960, 960}},
    };
    // For 1920 by 1200 the scale is 1.75; 1920 / 1.75 = 1097.1 and 1200 / 1.75 = 685.7, so the
    // expected view drops the fractions.
    for (const auto& [width, height, scale, view] : cases) {
        EXPECT_EQ(QB_GetScale(width, height), scale) << width << 'x' << height;
        EXPECT_EQ(viewSizeForSurface(width, height), view) << width << 'x' << height;
    }
}

TEST(Layout, SmallScreenSnapsToItsOwnPixelsAndMapsTouchesThroughTheCamera) {
    TestEngine engine({.size = {800, 480}});
    auto* layer = engine.add(make<Layer>());
    fitToDesignArea(layer);
    // At scale 0.75 the 960 by 640 design area covers 720 by 480 pixels. The 80 left over make
    // bars of 40, which are 40 / 0.75 = 53.33 units.
    EXPECT_THAT(GetOffsetXY(), IsNear(Point{53.33f, 0}, 0.01f));
    // Touches count y downwards: (400 - 40) / 0.75 = 480 and (480 - 120) / 0.75 = 480.
    EXPECT_THAT(TranslateLocFix({400, 120}, layer), IsNear(Point{480, 480}, 1));
    // With the flag set the bar is not subtracted, or x would be -53.33.
    EXPECT_EQ(TranslateLocFix({0, 480}, layer, true), Point());
    EXPECT_EQ(LSFix(10, 10), (Point{9, 9}));

    // Three art pixels wide, so its centre lies half an art pixel off the grid.
    auto* odd = make<Sprite>();
    odd->setContentSize({3, 4});
    odd->setScale(kArtScale);
    layer->addChild(odd);
    EXPECT_EQ(LSFix(10, 10, odd), (Point{12, 10}));
}

}  // namespace
}  // namespace vemo
