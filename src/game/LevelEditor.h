#pragma once

#include <optional>

#include "core/box2dData.h"

namespace vemo {

class SceneGameLayer;

// What a finger does to a level in edit mode, and the guides that help it. The changes live in the level's
// bodies and objects, from which LevelWriter takes them.
class LevelEditor {
public:
    explicit LevelEditor(SceneGameLayer& level) : level_(level) {}

    // Takes hold of the body under the finger, or else of the view. A second finger adds its own hold.
    void pick(const Touch& touch);
    void drag(const Touch& touch);
    // Lets go of everything.
    void release() { held_ = {}; }

    void drawGuides() const;

private:
    struct Selections {
        b2Fixture* draggedFixture = nullptr;
        MorphShape* movedShape = nullptr;
        MorphShape* rotatedShape = nullptr;
        MorphShape* rotateMorphShape = nullptr;
        MorphShape* rotateSecShape = nullptr;
        MorphShape* resizedShape = nullptr;
        std::optional<b2Vec2> cameraDragStart;
        Point cameraDragTouch;  // on the screen, in the level's units
    };

    b2Fixture* fixtureAt(b2Vec2 place) const;
    void select(b2Fixture* fixture);
    void dragBody(b2Body* body, Point finger) const;

    SceneGameLayer& level_;
    Selections held_;
    b2Vec2 grabOffset_{0, 0};  // from the finger to the body last picked
};

}  // namespace vemo
