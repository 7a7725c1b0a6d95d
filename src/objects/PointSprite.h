#pragma once

#include <optional>
#include <vector>

#include "objects/Bob.h"
#include "objects/CountdownBar.h"
#include "objects/LevelLayer.h"

namespace vemo {

// One leg of a star's path: a straight way, with an arc laid over it.
struct MovePointData {
    Point target;          // design points
    float radius = 0;      // design points
    float arc = 0;         // degrees counter-clockwise; 0 for none
    float startAngle = 0;  // degrees; at 0 the arc's centre lies to the left of the star
};

// A star to collect. It bobs where it stands or follows a path, and may vanish when its time is up.
class PointSprite : public Sprite {
public:
    // Autoreleased.
    static PointSprite* _initWithSpin();

    // Gives the star a body where it has been placed, and the bar of its countdown.
    void _addPoint(LevelLayer& level);

    void _movepoint(float dt);
    // Returns whether the time is up.
    bool _countdownpoint(float dt);
    // `number` counts the stars of this run, from 1 to 3.
    void _collect_2(int number);
    // Fades the countdown bar out.
    void _removepoint();

    void _pause() { stopAction(currentAction_); }
    void _resume();

    // As the level file gives them.
    Point startPosition;
    std::vector<MovePointData> movePoints;
    float movespeed = 0;    // design points per second
    int movedirection = 0;  // 0: round and round; above: to the last leg, then backwards; below: backwards
    float countdown = 0;    // seconds; 0 for none

    b2Fixture* fixture = nullptr;

private:
    void _init();
    void _spin();
    void _collect();
    void _collected() { setVisible(false); }
    void play(Action* action);

    float followLeg(float dt);
    Point turnArc(const MovePointData& leg, float distance);
    void chooseNextLeg();
    void moveBodyTo(b2Vec2 place);
    void UpdateSpritePos();

    Ref<FrameAnimation> spinAnimation_;
    Ref<FrameAnimation> collectAnimation_;
    Ref<Action> currentAction_;
    int collectNumber_ = 0;

    std::optional<CountdownBar> bar_;
    float elapsed_ = 0;

    Bob bob_;

    std::size_t pointIndex_ = 0;
    int directionState_ = 0;
    std::optional<Point> tracked_;  // the straight part of the leg; empty until the leg begins
    float arcProgress_ = 0;         // degrees
};

}  // namespace vemo
