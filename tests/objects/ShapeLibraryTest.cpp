// The outlines in content/shapes, and the use that the levels make of them.

#include <filesystem>

#include "objects/OneScreen.h"
#include "objects/Triangulate.h"
#include "support/Folders.h"

namespace vemo {
namespace {

// The number of steps into which both a morph and a full turn are divided, so turns are 15 degrees
// apart.
constexpr int kPoses = 24;

// Of the files called prefix + name + ".dat".
std::vector<std::string> namesIn(const std::filesystem::path& folder, std::string_view prefix) {
    std::vector<std::string> names;
    // The order of the files is unspecified, so callers must not depend on it.
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        const std::string stem = file.path().stem();
        if (stem.starts_with(prefix)) names.push_back(stem.substr(prefix.size()));
    }
    return names;
}

// The corners in the level, at that share of the morph and after that many degrees of spin.
std::vector<Point> pose(MorphShape& shape, float share, float spin = 0) {
    // A shape off the screen does not follow its morph, so it is marked as on screen before its
    // outline is worked out.
    shape.onScreen = true;
    shape.morphFraction = share;
    shape.spin = spin;
    shape.SetPosition(shape.position);
    shape.updateshape_1();

    std::vector<Point> corners;
    // The outline is in metres around the shape's position.
    for (const b2Vec2 corner : shape.currentOutline) corners.push_back(shape.position + toPoints(corner));
    return corners;
}

// Whether no pose sticks out of the canvas by more than an art pixel.
bool staysOnCanvas(MorphShape& shape) {
    const Rect canvas = shape.canvasBounds();
    // An art pixel is 4 points, allowed on each of the four sides.
    const Rect room{canvas.x - 4, canvas.y - 4, canvas.width + 8, canvas.height + 8};
    // A shape that does not spin needs one turn only, which makes 25 poses instead of 600.
    for (int turn = 0; turn < (shape.rotatesec != 0 ? kPoses : 1); ++turn) {
        // The last step is included, so both the resting and the fully active outline are tried.
        for (int step = 0; step <= kPoses; ++step) {
            const auto corners = pose(shape, static_cast<float>(step) / kPoses, 360.0f * turn / kPoses);
            if (!std::ranges::all_of(corners, [&](Point corner) { return room.contains(corner); }))
                return false;
        }
    }
    return true;
}

TEST(ShapeLibrary, EveryOutlineStaysInItsBoxAndCanBeFilledThroughoutItsMorph) {
    const std::vector<std::string> names = namesIn(assetFolder(), "shape-");
    std::string shapes;
    for (const std::string& name : names) shapes += section("shape", "shapename " + name);
    const TestLevel level(oneScreen("50 600", shapes));
    // A file whose shape was left out of the level would otherwise pass without having been looked
    // at.
    ASSERT_EQ(level.layer().morphShapes.size(), names.size());

    for (const auto& shape : level.layer().morphShapes) {
        SCOPED_TRACE(shape->shapename);
        EXPECT_TRUE(staysOnCanvas(*shape));
        for (int step = 0; step <= kPoses; ++step) {
            std::vector<Point> triangles;
            // The outline must be fillable halfway through as well, since corners that move can
            // make its sides cross even when both ends are sound.
            EXPECT_TRUE(Triangulate::Process(pose(*shape, static_cast<float>(step) / kPoses), triangles))
                << step;
        }
    }
}

TEST(ShapeLibrary, NoLevelCutsAShapeOff) {
    TestGame game;
    for (const std::string& name : namesIn(assetFolder(), "free-level-")) {
        // The first dash parts world and number, so "upthehills-12" gives "upthehills" and 12. A
        // world's name must not contain a dash itself.
        const std::size_t dash = name.find('-');
        game.level({name.substr(0, dash), std::stoi(name.substr(dash + 1))});
        // These shapes have the keys of the real levels, so spin, scale and renderoffset count
        // here, unlike in the test above.
        for (const auto& shape : game.scene<SceneGame>()->getLayer()->morphShapes) {
            EXPECT_TRUE(staysOnCanvas(*shape))
                << name << ": the " << shape->shapename << " at " << testing::PrintToString(shape->position)
                << " needs more renderoffset";
        }
    }
}

}  // namespace
}  // namespace vemo
