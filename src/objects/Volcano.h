#pragma once

#include <vector>

#include "objects/LevelLayer.h"
#include "widgets/Animation.h"

namespace vemo {

// A solid globe that pushes a deadly beam out of its top and pulls it back in, by a timetable of its own.
class Volcano {
public:
    static constexpr float kGlobeRadius = 92;  // design points

    explicit Volcano(LevelLayer& level) : level_(level) {}
    Volcano(const Volcano&) = delete;

    void Create();

    // For one physics step. The player has no say in it.
    void step(float dt) { visit(dt); }
    void visit(float dt);
    void UpdatePosition();

    // From the level file.
    Point position;             // design points
    float rotation = 0;         // degrees; 0 erupts straight up
    float height = 336;         // design points that the full beam reaches beyond the globe
    float elapsed = 0;          // seconds of the timetable that have passed when the level starts
    float angularvelocity = 0;  // 32nds of a radian a second
    std::vector<float> timers;  // seconds: dormant, active, dormant and so on, round and round

    float beamLength = 0;  // design points from the globe's centre
    bool active = false;
    b2Body* body = nullptr;
    b2Fixture* beamFixture = nullptr;  // null while the beam is inside the globe
    Sprite* beamSprite = nullptr;

private:
    // A picture, and how far out along the beam it sits in design points.
    struct Part {
        Sprite* sprite;
        float lift;
    };

    void createSprites();
    Sprite* addPart(Sprite* sprite, int z, Point anchor, float lift);
    Animation* addFlames(std::string_view stem, int frames, float frameDelay, float lift);
    void createGlobe();

    void startTimetable();
    void skip(double seconds);
    void nextPhase();
    void advance(float dt);
    void burn();
    void ActivateAction(float dt);
    void DeActivateAction(float dt);
    float beamSpeed() const;

    void UpdateBeamSprites();
    void resizeBeamSensor();
    void resizeFlames();

    b2Fixture* touchingBeam(b2Contact* contact) const;
    void Beam_BeginContact(b2Contact* contact);
    void Beam_EndContact(b2Contact* contact);

    LevelLayer& level_;
    bool erupts_ = false;  // the timetable is one that can be followed
    std::size_t currentTimer_ = 0;
    float phaseLeft_ = 0;     // seconds
    float drawnLength_ = -1;  // the beam length that the pictures and the sensor have

    bool ballInBeam_ = false;
    std::vector<b2Body*> beamBodies_;  // debris

    Sprite* globeSprite_ = nullptr;
    Sprite* shadowSprite_ = nullptr;
    std::vector<Part> parts_;
    Animation* beamAnimation_ = nullptr;
    Animation* spitAnimation_ = nullptr;
};

}  // namespace vemo
