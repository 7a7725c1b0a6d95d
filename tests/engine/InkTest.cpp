/*
 * Checks findInk, which splits an area of an image into rectangles marked as opaque or not. Small
 * painters build images whose inked pixels are known, and the pieces found in them go through two
 * kinds of check: expectSound goes pixel by pixel for coverage, overlap and opacity, while areaOf
 * measures how much each kind of piece takes up. The last two tests compare with exact pieces
 * instead, for areas that are not split and for the plainest shapes.
 */
#include "engine/Ink.h"

#include "core/Prelude.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vemo {
namespace {

using engine::findInk;
using engine::InkPiece;

constexpr Color kHill{40, 160, 60};
// Each colour channel of kHill halved, with alpha 128, so no piece that holds it may be marked
// opaque.
constexpr Color kHalfHill{20, 80, 30, 128};

// Opaque below a wavy edge with a translucent rim, at an offset within a larger image, as a sheet holds it.
Image hills() {
    Image image(140, 70);
    for (int x = 10; x < 130; ++x) {
        // The sine moves the edge between rows 18 and 42, and the ink runs from there down to row
        // 64.
        const int edge = 30 + static_cast<int>(std::lround(12 * std::sin(x / 9.0)));
        image.at(x, edge) = kHalfHill;
        for (int y = edge + 1; y < 65; ++y) image.at(x, y) = kHill;
    }
    return image;
}

Image specks() {
    Image image(120, 60);
    // Nine lone pixels on a diagonal from (7, 5) to (111, 53). One piece around them all would
    // take 105 * 49 = 5145 pixels, far above the share the table allows.
    for (int i = 0; i < 9; ++i) image.at(7 + i * 13, 5 + i * 6) = Color{255, 255, 255, 90};
    return image;
}

Image filled(Color color) {
    return Image(64, 64, color);
}

bool holds(const InkPiece& piece, int x, int y) {
    return piece.rect.contains(Rect{static_cast<float>(x), static_cast<float>(y), 1, 1});
}

// Every inked pixel in exactly one piece, and an opaque piece opaque to its neighbours within the area.
void expectSound(const Image& image, const Rect& area, const std::vector<InkPiece>& pieces) {
    // The casts drop fractions, so the area has to lie on whole pixels, as those in the table do.
    const auto left = static_cast<int>(area.x);
    const auto top = static_cast<int>(area.y);
    const auto right = static_cast<int>(area.maxX());
    const auto bottom = static_cast<int>(area.maxY());
    for (const InkPiece& piece : pieces) EXPECT_TRUE(area.contains(piece.rect));
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const auto count =
                std::ranges::count_if(pieces, [&](const InkPiece& p) { return holds(p, x, y); });
            EXPECT_LE(count, 1) << x << ", " << y;
            if (image.at(x, y) != kTransparent) {
                EXPECT_EQ(count, 1) << x << ", " << y;
            }
            const bool inOpaque =
                std::ranges::any_of(pieces, [&](const InkPiece& p) { return p.opaque && holds(p, x, y); });
            if (!inOpaque) continue;
            // The neighbourhood is cut off at the area, not at the image, so an opaque piece may
            // reach the area's border whatever lies past it.
            for (int ny = std::max(y - 1, top); ny < std::min(y + 2, bottom); ++ny) {
                for (int nx = std::max(x - 1, left); nx < std::min(x + 2, right); ++nx) {
                    EXPECT_EQ(image.at(nx, ny).a, 255) << nx << ", " << ny << " beside " << x << ", " << y;
                }
            }
        }
    }
}

double areaOf(const std::vector<InkPiece>& pieces, bool opaque) {
    double sum = 0;
    for (const InkPiece& piece : pieces) {
        if (piece.opaque == opaque) sum += piece.rect.width * piece.rect.height;
    }
    return sum;
}

TEST(Ink, PiecesCoverEveryInkedPixelAndLeaveOutMostOfTheRest) {
    const struct {
        const char* name;
        Image image;
        Rect area;
        double mostTranslucent;  // shares of the area
        double leastOpaque;
    } cases[] = {
        {"hills", hills(), {10, 5, 120, 60}, 0.25, 0.4},
        {"hills, part of them", hills(), {25, 20, 37, 41}, 0.3, 0.6},
        {"specks", specks(), {0, 0, 120, 60}, 0.06, 0},
        {"opaque", filled(kHill), {0, 0, 64, 64}, 0, 1},
        {"translucent", filled(kHalfHill), {0, 0, 64, 64}, 1, 0},
        {"empty", filled(kTransparent), {0, 0, 64, 64}, 0, 0},
    };
    for (const auto& [name, image, area, mostTranslucent, leastOpaque] : cases) {
        SCOPED_TRACE(name);
        const std::vector<InkPiece> pieces = findInk(image, area);
        expectSound(image, area, pieces);
        const double whole = area.width * area.height;
        // The sums are true areas only because expectSound has checked that no pixel is in two
        // pieces. For the specks the whole is 7200 pixels, so translucent pieces may take 432, or
        // 48 a speck.
        EXPECT_LE(areaOf(pieces, false), mostTranslucent * whole);
        EXPECT_GE(areaOf(pieces, true), leastOpaque * whole);
    }
}

TEST(Ink, AnAreaOfPartPixelsOrBeyondTheImageIsOnePieceToBlend) {
    const Image image = filled(kHill);
    // Two of these have a half pixel, one ends at column 70 of 64 and one starts at -1. Each comes
    // back unclipped and not opaque, though the image itself is opaque throughout.
    for (const Rect area :
         {Rect{0.5f, 0, 10, 10}, Rect{0, 0, 10, 10.5f}, Rect{60, 0, 10, 10}, Rect{-1, 0, 4, 4}}) {
        EXPECT_EQ(findInk(image, area), (std::vector<InkPiece>{{area, false}}));
    }
}

// Each piece is a corner's worth of work, so a plain shape takes few.
TEST(Ink, AnOpaqueBlockTakesOnePieceAndASpeckOne) {
    EXPECT_EQ(findInk(filled(kHill), {8, 8, 32, 48}), (std::vector<InkPiece>{{{8, 8, 32, 48}, true}}));

    Image speck(64, 64);
    speck.at(40, 20) = kHalfHill;
    const std::vector<InkPiece> pieces = findInk(speck, {0, 0, 64, 64});
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_FALSE(pieces[0].opaque);
    EXPECT_LE(pieces[0].rect.width * pieces[0].rect.height, 8 * 16);
}

}  // namespace
}  // namespace vemo
