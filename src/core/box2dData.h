#pragma once

#include <functional>
#include <vector>

#include "core/Physics.h"

namespace vemo {

class MorphShape;

// What the level editor does with a touched body.
enum class BodyKind {
    None,
    Hole,
    Movable,
    ShapeBody,
    ShapeRotate,
    ShapeRotateMorph,
    ShapeRotateSpeed,
    ShapeResize,
};

// Of several bodies under the editor's finger, the highest wins.
inline constexpr int kPickPanPoint = 100;
inline constexpr int kPickStar = 90;
inline constexpr int kPickPortal = 85;
inline constexpr int kPickBall = 80;
inline constexpr int kPickVolcano = 80;
inline constexpr int kPickHole = 70;
inline constexpr int kPickTractorBeam = 40;
inline constexpr int kPickPortalHandle = 10;

// What the game knows about a physics body.
struct box2dData {
    using ContactHook = std::function<void(b2Contact*)>;

    BodyKind kind = BodyKind::None;

    Ref<Node> node;                    // follows the body
    std::vector<Ref<Sprite>> sprites;  // and so do these
    int rotationMode = 0;              // 0: they take its position only

    b2Body* linkedBody = nullptr;  // an editor drag snaps to one screen from this body
    MorphShape* owner = nullptr;   // of a shape's handle
    bool movable = false;          // the editor may drag it, whatever its kind
    int pickPriority = 0;

    std::vector<Point> maskPolygon;  // the ball's only: what a portal hides of it, in design points

    std::function<void()> movedHook;   // after an editor drag
    std::function<void()> updateHook;  // once a drawn frame, in place of the following
    ContactHook beginContactHook;
    ContactHook endContactHook;
    ContactHook preSolveHook;
    ContactHook postSolveHook;
};

// Null for a body without a record.
inline box2dData* dataOf(b2Body* body) {
    return reinterpret_cast<box2dData*>(body->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace vemo
