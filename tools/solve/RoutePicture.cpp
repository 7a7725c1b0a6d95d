/*
 * Opens a level, plays it to the tap, strips it of scenery, lays the overlay and a caption over it
 * and saves a screenshot. The level is opened twice, because the size of the picture depends on
 * the level's and must be known when the drawing game starts. One Frame places both level and
 * overlay, which keeps the marks on the objects. The shapes are painted before the overlay is
 * built, as that leaves them morphed.
 */
#include "solve/RoutePicture.h"

#include <algorithm>

#include "core/Drawing.h"
#include "engine/Director.h"
#include "game/LevelObjects.h"
#include "game/SceneGameLayer.h"
#include "scenefile/SceneNode.h"
#include "solve/RouteOverlay.h"

namespace vemo::solve {

namespace {

// Pixels.
constexpr float kLongestSide = 1440;
constexpr float kMargin = 64;

constexpr Color kBackdrop{34, 38, 58};

// How the level lies on the picture.
struct Frame {
    // Shrinks but never enlarges. A level of 1920x640 gets the scale 0.75 and, with margins,
    // 1568x608 pixels. The 1 guards against dividing by zero.
    explicit Frame(Size level)
        : scale(std::min(1.0f, kLongestSide / std::max({level.width, level.height, 1.0f}))),
          pixels{sideFor(level.width, kDesignSize.width), sideFor(level.height, kDesignSize.height)} {}

    int sideFor(float points, float least) const {
        return static_cast<int>(std::max(points, least) * scale + 2 * kMargin);
    }

    void place(Node* node) const {
        node->setCamera({});
        node->setScale(scale);
        node->setPosition({kMargin, kMargin});
    }

    // Must stay declared before pixels, whose initializer uses it through sideFor().
    float scale;
    SurfaceSize pixels;
};

Size sizeOf(const Workshop& workshop, const LevelId& level) {
    Driver game(workshop.gameOptions(kUsualSize));
    game.level(level);
    return runningLevel().levelSize;
}

// A shape only paints its canvas while the camera is near.
void paintAllShapes(SceneGameLayer& level) {
    for (const auto& shape : level.morphShapes) {
        level.cameraCenter = shape->position;
        shape->onScreen = true;
        shape->updateshape_1();
        shape->visit();
    }
}

void showLevelAlone(SceneGameLayer& level, const Frame& frame) {
    level.pause(false);
    paintAllShapes(level);
    for (const auto& node : level.sceneNodes) {
        if (node->sprite) node->sprite->removeFromParent();
        for (Node* copy : node->copies) copy->removeFromParent();
    }
    // Comes before the backdrop, overlay and caption are added, or it would hide them too.
    for (Node* layer : level.parent()->children()) layer->setVisible(layer == &level);

    // Makes one point of the view one pixel of the picture.
    director().setView({.surface = frame.pixels.toSize(), .points = frame.pixels.toSize()});
    level.parent()->addChild(makeNode<ColorLayer>(kBackdrop), level.z() - 1);
    // Leaves the camera nothing to follow, so that the placing below holds.
    level.cameraTarget = nullptr;
    frame.place(&level);
}

}  // namespace

void saveRoutePicture(const Workshop& workshop, const LevelId& id, const Timing& timing, const Run& run,
                      const std::filesystem::path& png) {
    const Frame frame(sizeOf(workshop, id));
    Driver game(workshop.gameOptions(frame.pixels, true));
    game.level(id);
    game.frames(timing.tap());
    SceneGameLayer& level = runningLevel();
    showLevelAlone(level, frame);

    // Points per pixel is the inverse of the scale: 0.75 gives 1.33.
    Node* overlay = makeNode<RouteOverlay>(level, timing, run, 1 / frame.scale);
    frame.place(overlay);
    level.parent()->addChild(overlay, level.z() + 1);
    const std::string caption = id.text() + "   " + run.text() + "   " + timing.text();
    const Point corner{kMargin, frame.pixels.toSize().height - kMargin / 2};
    level.parent()->addChild(CreateLabel(caption, kFontPlain, corner, 2, {0, 0.5f}), level.z() + 1);

    // The new nodes need a frame to be drawn before the screenshot.
    game.frames();
    game.saveScreenshot(png);
}

}  // namespace vemo::solve
