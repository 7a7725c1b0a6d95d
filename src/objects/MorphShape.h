#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/RenderTexture.h"
#include "objects/LevelLayer.h"

namespace vemo {

// Each part runs from 0 to 1.
struct ShapeColor {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};

// Canvas pixels around a shape's box.
struct CanvasMargins {
    float left = 0;
    float right = 0;
    float bottom = 0;
    float top = 0;
};

// A solid outline that changes its form while a finger is down. Each corner is a small body that carries the
// edge to the next one and is pulled into place by a spring. The picture follows those bodies, and wobbles
// with them.
class MorphShape : public MorphClock {
public:
    using Outline = std::vector<b2Vec2>;  // metres from `position`

    explicit MorphShape(LevelLayer& level);
    static std::unique_ptr<MorphShape> _initme(LevelLayer& level) {
        return std::make_unique<MorphShape>(level);
    }

    // Reads the outline file and makes the picture. Gives false, and leaves the level as it was, for a shape
    // without a name, of a size that cannot be drawn (unless it has no outline to draw), or that `fits` turns
    // down once its corners and canvas are known.
    bool build(const std::function<bool()>& fits = nullptr);
    // Whether build() would accept the shape with its size multiplied by these factors.
    bool canBeBuiltAt(Point scale) const;
    // Makes the shape solid. The springs of its corners hang from `ground`.
    void createCornerBodies(b2Body* ground);

    // One physics sub-step.
    void step(float dt);
    // Once a frame.
    void visit();

    void morphIncrease(float dt);
    void morphDecrease(float dt);
    // Works out the present outline and aims the springs at it.
    void updateshape_1();
    // Fits the edges to the present outline.
    void updateshape_2();
    void SetPosition(Point point);

    // Around the active outline, in design points.
    Size _fixSize() const;
    // The part of the level that the canvas covers. Whatever lies outside is solid, but unseen.
    Rect canvasBounds() const { return shapeSprite->boundingBox(); }

    // As the level file gives them. Lengths are in design points, angles in degrees clockwise.
    std::string shapename;
    std::string texture;  // only kept for the editor to write back
    Point position = kDesignCenter;
    Size size;                 // the box that the outline is scaled to; 0 x 0 is 500 wide
    Point anchorpoint;         // where in that box `position` lies
    bool constrain = true;     // keeps the file's proportions
    bool invert = false;       // swaps the resting and the active outline
    bool mirrorshape = false;  // left to right
    bool morph = true;         // false keeps the resting outline, which still turns and grows
    float rotation = 0;        // outside the editor, build() works it into the outlines and clears it
    float rotatesec = 0;       // per second
    float rotatemorph = 0;     // reached when active
    float scalemorph = 1;      // likewise
    ShapeColor color;
    ShapeColor shadowcolor{0, 10 / 255.0f, 38 / 255.0f, 0.25f};
    Point shadow{-2, -2};  // canvas pixels
    CanvasMargins renderoffset;

    // For the editor. The handles move, turn, set the morph's turn, set the spin and resize.
    std::array<b2Fixture*, 5> editHandles{};
    b2Fixture*& editHandle(BodyKind kind) {
        return editHandles.at(static_cast<std::size_t>(kind) - static_cast<std::size_t>(BodyKind::ShapeBody));
    }
    float editScaleX = 1;
    float editScaleY = 1;

    std::size_t cornerCount() const { return restOutline_.size(); }
    Outline currentOutline;
    std::vector<b2Fixture*> edgeFixtures;  // one for each corner, as are the joints
    std::vector<b2MouseJoint*> vertexJoints;
    float spin = 0;
    bool onScreen = true;

    Size canvasSize;  // pixels
    Sprite* shapeSprite = nullptr;
    Sprite* shadowSprite = nullptr;
    std::vector<Ref<RenderTexture>> cacheFrames;  // cached mode: the whole morph, drawn ahead

private:
    // MorphShapeFile.cpp
    void loadshape();
    void setFileSize(Size box);
    b2Vec2 placeCorner(Point corner) const;
    void makeWorkingOutlines();

    // MorphShape.cpp
    void morphUpdate();
    b2Vec2 cornerNow(std::size_t index, float angle) const;
    b2Vec2 edgeFrom(std::size_t index) const;
    void UpdateVertex(std::size_t index);

    // MorphShapePicture.cpp
    Size growthOf(Size box) const;
    Size canvasAround(Size box) const;
    void UpdateSpriteSize();
    void CreateCache();
    void CreateShapeSprites();
    Sprite* addSprite(Texture* picture, ShapeColor tint, int z) const;
    void CheckIfInsideScreen();
    void showCacheFrame();
    Point canvasPoint(std::size_t index) const;
    bool GenerateTriangles();
    void DrawShape() const;

    LevelLayer& level_;
    bool useCache_;

    Size fileSize_;
    float fileRotation_ = 0;
    Outline restOutlineFile_;
    Outline activeOutlineFile_;
    Outline restOutline_;
    Outline activeOutline_;

    bool outlineDirty_ = true;
    bool pendingUpdate_ = false;  // a change came while the shape was off the screen
    bool forceAllVertices_ = true;
    float lastFraction_ = 0;

    Ref<RenderTexture> canvas_;
    Point canvasOrigin_;  // the canvas pixel that lies at `position`
    Point spriteAnchor_;  // the same, as shares of the canvas
    std::size_t shownFrame_ = 0;
    std::vector<Point> drawPoints_;
    std::vector<Point> triangles_;
};

}  // namespace vemo
