/*
 * Assembles the water from scenery nodes and one sensor that answers the ball with a splash. The
 * fill is made first, because its position is the water line and its stretched width is the period
 * at which rays and waves repeat. Those go through addTiled, which places three copies a width
 * apart and gives them a common wrapping range. After that the nodes drift and animate by
 * themselves, and BeginContact is the one part that reacts to play.
 */
#include "objects/Water.h"

#include "core/Assets.h"
#include "core/Drawing.h"
#include "core/Random.h"
#include "core/Sound.h"
#include "objects/Bodies.h"

namespace vemo {
namespace {

// Design points.
constexpr float kWaterLine = 50;
constexpr float kOverhang = 320;        // of the fill, left of the view
constexpr float kSensorOverhang = 300;  // on both sides of the level

constexpr int kStretch = 400;
constexpr float kStretchedScale = kStretch * kArtScale;
constexpr std::uint8_t kFillOpacity = 216;

constexpr int kFillZ = 10;
constexpr int kEdgeZ = 20;
// Waves lie above the fill and its edge, and splashes above the waves.
constexpr int kWaveZ = 100;
constexpr int kSplashZ = 200;

// Rays and waves repeat once to either side of the fill.
constexpr int kTiles[] = {-1, 0, 1};

struct Ray {
    float x;
    std::string_view frame;
};
constexpr Ray kRays[] = {
    {256, "upthehills-water_ray_1.png"},  {800, "upthehills-water_ray_2.png"},
    {1200, "upthehills-water_ray_3.png"}, {1460, "upthehills-water_ray_4.png"},
    {520, "upthehills-water_ray_4.png"},
};
constexpr float kRayDrift = 12;  // design points a second
constexpr float kRayFade = 1.2f;

struct Wave {
    Point position;
    Point anchor;
    std::string_view stem;
};
constexpr std::string_view kWaveDown = "upthehills-water_wave_down_";
constexpr std::string_view kWaveUp = "upthehills-water_wave_up_";
// Waves of the first kind hang from the water line by their top edge; the others stand on a base
// 24 points below it.
constexpr Wave kWaves[] = {
    {{50, 0}, {0, 1}, kWaveDown},  {{300, -24}, {0, 0}, kWaveUp},  {{600, 0}, {0, 1}, kWaveDown},
    {{900, -24}, {0, 0}, kWaveUp}, {{1200, 0}, {0, 1}, kWaveDown},
};
constexpr int kWaveScatter = 25;  // design points to either side

// From flat to its full height and back.
std::vector<std::string> waveFrames(std::string_view stem) {
    const std::vector<std::string> falling = numberedFrames(stem, 4);
    // The reversed run goes first, so a cycle ends on the frame it began with and loops without a
    // jump.
    std::vector<std::string> frames = backwards(falling);
    frames.insert(frames.end(), falling.begin(), falling.end());
    return frames;
}

void wrapBetween(SceneNode* node, float left, float right) {
    node->resetLower.x = left;
    node->resetUpper.x = right;
    node->resetLowerSet = node->resetUpperSet = true;
}

}  // namespace

void Water::CreateWater(SceneNodeList& nodes, Point offset) {
    createFill(nodes, kWaterLine + offset.y);
    createSensor();
    createRays(nodes);
    createWaves(nodes);
}

void Water::createFill(SceneNodeList& nodes, float waterLine) {
    fillNode = SceneNode::AddCreateSpriteNode(
        level_.frontSheet, nodes, "upthehills-water_fill.png",
        {.position = {0, waterLine}, .anchor = {0, 1}, .z = kFillZ, .parallaxRate = {1, 0}});
    fillNode->sprite->setOpacity(kFillOpacity);
    fillNode->sprite->setScale(kStretchedScale, kArtScale);
    fillNode->stretchX = kStretch;
    // The range is exactly one width long and begins 320 points left of the view.
    wrapBetween(fillNode, -kOverhang, width() - kOverhang);

    fillNode->AddSceneSprite(level_.frontSheet, "upthehills-water_edge.png", {.anchor = {0, 1}, .z = kEdgeZ})
        ->setScale(kStretchedScale, kArtScale);
}

float Water::width() const {
    return fillNode->sprite->contentSize().width * kStretchedScale;
}

void Water::createSensor() {
    // A level 1000 wide gets a sensor 1600 wide, from -300 to 1300.
    const Size size{level_.levelSize.width + 2 * kSensorOverhang,
                    fillNode->sprite->contentSize().height * kArtScale};
    const Point surface{level_.levelSize.width / 2, fillNode->position.y};
    b2Body* body = createBody(*level_.physicsWorld, b2_staticBody, toMetres(surface));
    // Lowering the box by half its height puts its top edge on the water line. As a sensor it
    // reports the ball without stopping it.
    sensor_ = addBox(body, size, {.sensor = true, .mask = kMaskBallOnly}, {0, -size.height / 2});
    // The hook holds this object's address, so the object must outlive the body's contacts.
    level_.physicsWorld->addData(
        body, {.kind = BodyKind::Movable, .rotationMode = 1, .beginContactHook = [this](b2Contact* contact) {
                   BeginContact(contact);
               }});
}

void Water::createRays(SceneNodeList& nodes) const {
    for (const Ray& ray : kRays) {
        // Both times are drawn once for each ray, outside the tile loop, so that its three copies
        // fade together. A ray shines for 3 to 19 seconds and is gone for 3 to 6.
        const float shining = randomFraction() * 16 + 3;
        const float gone = randomFraction() * 3 + 3;
        for (const int tile : kTiles) {
            Sprite* sprite = Sprite::withFrame(ray.frame);
            SceneNode* node =
                addTiled(nodes, sprite, {.position = {ray.x, 0}, .anchor = {1, 1}, .z = kFillZ}, tile);
            node->driftVelocity.x = kRayDrift;
            sprite->runAction(
                repeatForever(sequence(delay(shining), fadeOut(kRayFade), delay(gone), fadeIn(kRayFade))));
        }
    }
}

void Water::createWaves(SceneNodeList& nodes) const {
    for (const Wave& wave : kWaves) {
        // The conversion to float comes before the division, which gives waits in steps of 0.04
        // seconds instead of whole ones.
        const float wait = static_cast<float>(randomBelow(100)) * 4 / 100;
        // Shared by the three copies, since a scatter of their own would make them differ from
        // tile to tile.
        const Point scatter{static_cast<float>(randomBelow(2 * kWaveScatter) - kWaveScatter), 0};
        for (const int tile : kTiles) {
            auto* sprite = make<SceneSprite>();
            sprite->_init(waveFrames(wave.stem), 0.31f, {.delay = 0.3f, .loop = true});
            // Held until the action below has waited, so that the waves do not all move in unison.
            sprite->_pause();
            addTiled(nodes, sprite, {.position = wave.position + scatter, .anchor = wave.anchor, .z = kWaveZ},
                     tile);
            sprite->runAction(sequence(delay(wait), call(sprite, &Animation::_resume)));
        }
    }
}

// The placement is from the left end of the water line.
SceneNode* Water::addTiled(SceneNodeList& nodes, Sprite* sprite, Placement placement, int tile) const {
    // Tiles -1, 0 and 1 shift the copy by minus one, no or one width.
    placement.position += fillNode->position + Point{static_cast<float>(tile) * width(), 0};
    SceneNode* node = SceneNode::AddCreateNodeWithSprite(level_.frontSheet, nodes, sprite, placement);
    // Three widths, one for each copy: a jump from one end to the other keeps neighbours a width
    // apart.
    wrapBetween(node, -width(), 2 * width());
    return node;
}

void Water::BeginContact(b2Contact* contact) {
    auto* splash = make<SceneSprite>();
    splash->_init(numberedFrames("upthehills-water_splash_", 9), 0.1f, {.removeWhenDone = true});
    // Only x comes from the ball. The splash stands on the water line with its bottom edge,
    // however deep the ball already is.
    splash->setPosition(
        {toPoints(otherFixture(contact, sensor_)->GetBody()->GetPosition().x), fillNode->position.y});
    splash->setAnchor({0.5f, 0});
    level_.frontSheet->addChild(scaledAsArt(splash), kSplashZ);
    QB_PlayEffect("sound-ballinwater");
}

}  // namespace vemo
