#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/LineReader.h"
#include "objects/LevelLayer.h"
#include "objects/ParticleCylinder.h"

namespace vemo {

// A funnel that swallows the ball and sends it out of its partner. In its own frame the mouth faces +y.
//
// On its way in the ball touches three sensors, one below the other: entrance, pre-teleport and inside.
// The teleport starts when, having passed all three, it drops out of the second.
class Portal {
public:
    static constexpr float kWidth = 188;  // design points

    explicit Portal(LevelLayer& level) : level_(level) {}
    Portal(const Portal&) = delete;

    // Reads the portal's own block of a level file, up to and including its "done", and builds it.
    static std::unique_ptr<Portal> InitWithFileData(LineReader& reader, LevelLayer& level);
    void LoadFileData(LineReader& reader);
    void Create();
    // Finds the partners, once all portals of the level exist. The list must last as long as they do.
    static void PreparePortalGroups(const std::vector<std::unique_ptr<Portal>>& portals);

    // Changes partner and teleports for one physics step.
    void step(float dt);
    void morphIncrease() { switchPartner(activePartner_, groupactive); }
    void morphDecrease() { switchPartner(normalPartner_, groupnormal); }
    void visit(float dt);

    // Both once a drawn frame, the mask before the ball is drawn.
    void UpdatePosition();
    void UpdateVectorMask();

    // From the level file.
    Point position;             // design points
    float rotation = 0;         // degrees at the start; 0 has the mouth on top
    int groupnormal = 0;        // portals of one group are partners, by this one at rest
    int groupactive = 0;        // and by this one while the player holds
    float angularvelocity = 0;  // 32nds of a radian a second
    bool flip = false;          // the way out is mirrored between partners that differ in this
    float alloweddegrees = 33;  // how far off the mouth's axis the ball may leave
    float allowedxexit = 35;    // design points: how far from the mouth's middle

    Portal* currentPartner = nullptr;  // without one, nothing touches the portal
    b2Body* body = nullptr;
    b2Body* rotationHandle = nullptr;  // in the editor only
    Sprite* openingSprite = nullptr;

private:
    // Where the ball is, as far as this portal knows.
    struct Passage {
        bool atEntrance = false;
        bool preTeleport = false;  // and came there through the entrance
        bool masked = false;       // touches the inside, however it got there, and ignores the scenery
        bool inside = false;       // and came there through the mouth
        bool arrived = false;      // has just come out here
    };

    struct Teleport {
        Portal* partner;
        b2Vec2 velocity;   // m/s on the way in
        float travelTime;  // seconds that the camera needs to fly over
        float elapsed = 0;
    };

    void createSprites();
    Sprite* addSprite(std::string_view file, int z);
    void createFunnel();
    void createSensors();
    void createStream();
    void placeStream();
    Point toLevel(Point local) const;

    void AddRotationBody();
    void ChangePosition();
    void ChangePositionRotate();

    void switchPartner(Portal* partner, int group);
    void tint(int group);
    void UpdateGroup();
    void coverBall(bool cover);
    void SetVectorMask(b2Body* ball) const;

    void BeginContact(b2Contact* contact);
    void EndContact(b2Contact* contact);
    void FixtureAtEntrance();
    void FixturePreTeleport();
    void FixtureInside();
    void EraseFixtureFromEntrance();
    void EraseFixtureFromPreTeleport();
    void EraseFixtureFromInside();

    void TeleportToPaired();
    void advanceTeleport(float dt);
    void takeBall();
    void comeOut(Portal& partner, b2Vec2 entryVelocity);
    void receiveBall();
    b2Vec2 exitPoint(b2Vec2 entry, const Portal& partner) const;
    b2Vec2 exitVelocity(b2Vec2 entry, const Portal& partner) const;

    LevelLayer& level_;
    const std::vector<std::unique_ptr<Portal>>* portals_ = nullptr;  // all of the level
    Portal* normalPartner_ = nullptr;
    Portal* activePartner_ = nullptr;

    b2Fixture* entranceSensor_ = nullptr;
    b2Fixture* preTeleportSensor_ = nullptr;
    b2Fixture* insideSensor_ = nullptr;
    Passage passage_;
    std::optional<Teleport> teleport_;

    Sprite* baseSprite_ = nullptr;
    Sprite* wheelSprite_ = nullptr;
    Sprite* shadowSprite_ = nullptr;
    std::unique_ptr<ParticleCylinder> stream_;
};

}  // namespace vemo
