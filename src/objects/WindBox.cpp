/*
 * Gives a wind box its sensor fixture and the streaks that show it, then keeps both in step with
 * the level's morph and the wind's own turning. CreateFixture() comes first, as it makes the
 * container and the streaks. After that step() renews `speed` and the angle for each physics step,
 * ApplyWind() turns them into a force on the ball, and BlowWind() drifts and fades the streaks
 * once a frame by the same two values.
 */
#include "objects/WindBox.h"

#include <algorithm>

#include "core/Assets.h"
#include "core/Drawing.h"
#include "objects/Bodies.h"

namespace vemo {
namespace {

constexpr int kContainerZ = 7;
constexpr float kStreakReferenceSpeed = 20;  // m/s²; in less wind the streaks are paler and only amble
constexpr float kEdgeFadeWidth = 30;         // design points

// The streaks repeat in tiles, laid like bricks.
struct WindPosConfig {
    Point offset;
    std::string_view frameName;
};
constexpr WindPosConfig kTileStreaks[] = {
    {{0, 32}, "wind_2"},
    {{44, 80}, "wind_1"},
    {{116, 0}, "wind_1"},
    {{176, 56}, "wind_2"},
};
constexpr Size kTile{232, 112};
constexpr float kMostTilesASide = 48;

// A width of 300 needs ceil(300 / 232) = 2 tiles. An empty box gets 0, and the cap bounds the
// number of sprites.
int tilesToCover(float extent, float tile) {
    return static_cast<int>(std::clamp(std::ceil(extent / tile), 0.0f, kMostTilesASide));
}

// One coordinate of a streak after a drift. What leaves the box downwind comes back upwind.
float drifted(float coordinate, float drift, float extent, float period) {
    coordinate += drift;
    // With an extent of 300 and a period of 464, a streak at 310 goes to -154 and has to drift in
    // again. The period can't be 0 here, for without tiles there are no streaks.
    if (drift > 0 && coordinate > extent)
        return coordinate - period * std::ceil((coordinate - extent) / period);
    if (drift < 0 && coordinate < 0) return coordinate + period * std::ceil(-coordinate / period);
    return coordinate;
}

}  // namespace

void WindBox::CreateFixture() {
    PhysicsWorld& world = *level_.physicsWorld;
    b2Body* body = createBody(world, b2_staticBody, toMetres(position), toBodyAngle(rotation));
    fixture = addBox(body, size, {.sensor = true, .mask = kMaskBallOnly});
    createContainer();
    // The body's data points to the container, so that has to exist by now.
    world.addData(body, {.kind = BodyKind::Movable, .node = container, .rotationMode = 2});
    createStreaks();
    UpdateRotation();
    UpdateSpeed();
}

std::size_t WindBox::streakCount() const {
    const int tiles = tilesToCover(size.width, kTile.width) * tilesToCover(size.height, kTile.height);
    return static_cast<std::size_t>(tiles) * std::size(kTileStreaks);
}

void WindBox::createContainer() {
    container = make<Sprite>();
    container->setOpacity(0);
    container->setContentSize(size);
    level_.backSheet->addChild(container, kContainerZ);
    container->setPosition(LSFix(position, container));
}

void WindBox::createStreaks() {
    const int columns = tilesToCover(size.width, kTile.width);
    const int rows = tilesToCover(size.height, kTile.height);
    wrapSize_ = {static_cast<float>(columns) * kTile.width, static_cast<float>(rows) * kTile.height};
    for (int row = 0; row < rows; ++row) {
        const float shift = row % 2 == 0 ? 0 : kTile.width / 2;
        for (int column = 0; column < columns; ++column) {
            const Point corner{static_cast<float>(column) * kTile.width + shift,
                               static_cast<float>(row) * kTile.height};
            for (const WindPosConfig& streak : kTileStreaks)
                addStreak(streak.frameName, corner + streak.offset);
        }
    }
}

void WindBox::addStreak(std::string_view part, Point where) {
    // Odd rows are shifted by half a tile, and what sticks out on the right fills the gap on the
    // left. In a box 300 wide with two columns, 524 becomes 524 - 464 = 60.
    if (where.x > size.width) where.x -= wrapSize_.width;
    Sprite* sprite = CreateSprite_FrameName(worldFrame(part));
    sprite->setPosition(LSFix(where, sprite));
    container->addChild(sprite);
    streaks_.push_back({sprite, sprite->position()});
}

void WindBox::step(float dt) {
    if (!canMorph(level_.morphDirection) && rotatesec == 0) return;
    morphTowards(level_.morphDirection, *this, dt);
    spin += rotatesec * dt;
    UpdateRotation();
    UpdateSpeed();
}

void WindBox::UpdateSpeed() {
    speed = mix(speednormal, speedactive, morphFraction);
}

void WindBox::UpdateRotation() {
    if (internalrotation + spin == lastAngle_) return;
    lastAngle_ = internalrotation + spin;
    // `rotation` is left out because streak positions are counted along the box's own axes.
    // ApplyWind() adds it, as its force acts in the world.
    streakDirection_ = rotatePoint(Point{1, 0}, lastAngle_);
}

void WindBox::ApplyWind(b2Body* ball) const {
    const b2Vec2 direction = rotatePoint(b2Vec2{1, 0}, rotation + internalrotation + spin);
    // The mass cancels out, so `speed` is the acceleration of a ball of any weight. The last
    // argument wakes a sleeping ball.
    ball->ApplyForceToCenter(speed * ball->GetMass() * direction, true);
}

void WindBox::BlowWind(float dt) {
    const float pace = speed < kStreakReferenceSpeed ? kStreakReferenceSpeed : speed * b2_pi;
    const Point drift = streakDirection_ * (2 * dt * pace);
    const float opacity = 255 * std::clamp(0.5f + 0.5f * speed / kStreakReferenceSpeed, 0.0f, 1.0f);
    for (auto& [sprite, where] : streaks_) {
        where = {drifted(where.x, drift.x, size.width, wrapSize_.width),
                 drifted(where.y, drift.y, size.height, wrapSize_.height)};
        // `where` stays exact and only the sprite is snapped, or small drifts would be lost to
        // rounding.
        sprite->setRotation(lastAngle_);
        sprite->setOpacity(static_cast<std::uint8_t>(opacity * edgeFade(where)));
        sprite->setPosition(LSFix(where, sprite));
    }
}

float WindBox::edgeFade(Point where) const {
    // At 15 points from the nearest edge a streak has half its opacity. Outside the box the margin
    // is negative and the result 0, which hides the jump made by drifted().
    const float margin = std::min({where.x, size.width - where.x, where.y, size.height - where.y});
    return std::clamp(margin / kEdgeFadeWidth, 0.0f, 1.0f);
}

}  // namespace vemo
