/*
 * Checks that Triangulate splits a contour into a flat list of points, three to a triangle, for
 * both windings, with points already in the list, and for contours it has to refuse.
 */
#include "objects/Triangulate.h"

#include "support/Matchers.h"

namespace vemo {
namespace {

using testing::ElementsAre;

TEST(Triangulate, CoversAPolygonOfEitherWindingWithCounterClockwiseTriangles) {
    // The area is the 5 x 1 bar (5), two 1 x 2 teeth (4) and a middle tooth of base 1 and height 2
    // (1), so 10. Coordinates are multiples of a half, which floats hold exactly.
    std::vector<Point> comb = {{0, 0},    {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1},
                               {2.5f, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    for (const float signedArea : {10.0f, -10.0f}) {
        EXPECT_EQ(Triangulate::Area(comb), signedArea);
        std::vector<Point> triangles;
        EXPECT_TRUE(Triangulate::Process(comb, triangles));
        // A polygon of n corners gives n - 2 triangles, so 11 corners give 9 triangles, or 27
        // points.
        ASSERT_EQ(triangles.size(), 3 * (comb.size() - 2));

        float covered = 0;
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            const float area = Triangulate::Area({&triangles[i], 3});
            EXPECT_GE(area, 0);
            covered += area;
        }
        EXPECT_EQ(covered, 10);
        // Turns the winding round for the second pass, which expects -10.
        std::ranges::reverse(comb);
    }
}

TEST(Triangulate, AppendsToWhatIsThere) {
    const Point earlier{9, 9}, a{0, 0}, b{1, 0}, c{0, 1};
    std::vector<Point> triangles = {earlier};
    Triangulate::Process(std::vector{a, b, c}, triangles);
    EXPECT_THAT(triangles, ElementsAre(earlier, c, a, b));
}

TEST(Triangulate, GivesUpOnWhatIsNoPolygon) {
    const struct {
        const char* name;
        std::vector<Point> contour;
        // Failure does not clear the output: the bow tie yields one triangle before Process gives
        // up.
        std::size_t pointsKept;
    } cases[] = {
        {"nothing", {}, 0},
        {"two points", {{0, 0}, {1, 1}}, 0},
        {"four in a line", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, 0},
        {"a bow tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, 3},
    };
    for (const auto& [name, contour, pointsKept] : cases) {
        SCOPED_TRACE(name);
        std::vector<Point> triangles;
        EXPECT_FALSE(Triangulate::Process(contour, triangles));
        EXPECT_EQ(triangles.size(), pointsKept);
    }
}

}  // namespace
}  // namespace vemo
