#pragma once

#include <memory>
#include <vector>

#include "objects/LevelLayer.h"

namespace vemo {

// A rectangle in which wind pushes the ball. All that shows of it is the streaks that drift through it.
class WindBox : public MorphClock {
public:
    explicit WindBox(LevelLayer& level) : MorphClock(0.1f), level_(level) {}
    static std::unique_ptr<WindBox> _initme(LevelLayer& level) { return std::make_unique<WindBox>(level); }

    void CreateFixture();
    // How many streaks it will show, at most 48 tiles of four a side.
    std::size_t streakCount() const;

    // Morphs and turns for one physics step.
    void step(float dt);
    // For each physics step in which the ball touches the fixture.
    void ApplyWind(b2Body* ball) const;
    // Moves the streaks, once a frame.
    void BlowWind(float dt);

    void UpdateSpeed();
    void UpdateRotation();

    // From the level file.
    Point position;              // of the centre, in design points
    Size size;                   // design points
    float rotation = 0;          // degrees, of the box
    float internalrotation = 0;  // degrees, of the wind within the box; 0 blows to the right
    float rotatesec = 0;         // degrees a second that the wind turns
    float speednormal = 0;       // m/s²
    float speedactive = 0;       // m/s²

    float speed = 0;  // m/s² that the ball gains now
    float spin = 0;   // degrees that the wind has turned so far
    b2Fixture* fixture = nullptr;
    Sprite* container = nullptr;  // of the streaks

private:
    struct Streak {
        Sprite* sprite;
        Point position;  // unsnapped, from the box's lower left corner
    };

    void createContainer();
    void createStreaks();
    void addStreak(std::string_view part, Point where);
    float edgeFade(Point where) const;

    LevelLayer& level_;
    std::vector<Streak> streaks_;
    Size wrapSize_;           // the box rounded up to whole tiles of streaks
    float lastAngle_ = 9999;  // degrees; no angle at first, so that the direction gets computed
    Point streakDirection_;
};

}  // namespace vemo
