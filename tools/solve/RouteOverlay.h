#pragma once

#include "core/Prelude.h"
#include "solve/Run.h"
#include "solve/Timing.h"

class b2Fixture;

namespace vemo {
class SceneGameLayer;
}

namespace vemo::solve {

// A designer's marks over a level, in its coordinates: a grid, what the ball can touch, the shapes as they
// are while held, and the route of one run.
class RouteOverlay : public Node {
public:
    // Leaves the level's shapes morphed.
    RouteOverlay(SceneGameLayer& level, Timing timing, Run run, float pointsPerPixel);

    void draw() override;

private:
    struct Outline {
        std::vector<Point> corners;
        Color color;
    };

    void traceFixtures(SceneGameLayer& level);
    void traceVolcanoReach(const SceneGameLayer& level);
    void traceHeldShapes(SceneGameLayer& level);
    void labelGrid();
    void labelRoute();
    void addLabel(const std::string& text, Point position, Point anchor, Color color);

    bool isHeldAt(int frame) const;
    void drawGrid() const;
    void drawRoute() const;

    Size levelSize_;
    Timing timing_;
    Run run_;
    float pointsPerPixel_;
    std::vector<Outline> outlines_;
};

}  // namespace vemo::solve
