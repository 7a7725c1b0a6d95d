#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "objects/LevelLayer.h"
#include "objects/ParticleCylinder.h"

namespace vemo {

// Carries the ball along a path for as long as the player holds. Only the first segment shows.
class TractorBeam {
public:
    explicit TractorBeam(LevelLayer& level) : level_(level) {}
    TractorBeam(const TractorBeam&) = delete;
    static std::unique_ptr<TractorBeam> _initme(LevelLayer& level) {
        return std::make_unique<TractorBeam>(level);
    }

    // False for a path without a segment, which builds nothing.
    bool CreateFixture();

    // Switches and carries for one physics step.
    void step(float dt);
    void morphIncrease() { on = true; }
    // Switches off and lets the ball go.
    void morphDecrease();
    void visit(float dt);

    // For each physics step and each contact in which the ball touches the body.
    void ApplyForce(b2Body* ball, b2ContactEdge* edge);
    // Lets the ball go.
    void ClearBody();
    void UpdatePosition();

    // From the level file, which sets only the last two.
    float dampingratio = 1;
    float frequencyhz = 2;
    float maxforce = 300;       // in weights of the ball
    float velocity = 200;       // design points a second
    float acceleration = 600;   // only kept for the file
    float width = 100;          // design points
    std::vector<Point> points;  // design points; a path that ends where it began is a loop

    bool on = false;
    float fade = 0;                 // brightness, from 0 to 1
    b2MouseJoint* joint = nullptr;  // while it holds the ball
    b2Body* body = nullptr;         // at the origin, until the editor drags the whole path

private:
    void createSegments();
    void createLook();
    Sprite* addToLook(std::string_view part, float column);

    void SetTractorBeamData(b2ContactEdge* edge);
    std::optional<std::size_t> nextSegment() const;
    void takeBall();
    void carryBall(float dt);
    void CalculateVars(float step);
    void updateFade(float dt);

    LevelLayer& level_;
    std::vector<b2Fixture*> segments_;  // segment i starts at point i
    std::size_t currentSegment_ = 0;
    b2Vec2 target_{0, 0};
    bool touched_ = false;  // since the target last moved
    bool pastEnd_ = false;  // the target has passed the end of a segment since the ball was taken
    b2Body* ball_ = nullptr;

    Sprite* startSprite_ = nullptr;  // the parent of the rest of the look
    std::unique_ptr<ParticleCylinder> stream_;
};

}  // namespace vemo
