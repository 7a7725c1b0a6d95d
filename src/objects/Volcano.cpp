/*
 * Moves a beam out of a spinning globe and back by a list of phase lengths. Each visit is cut into
 * short steps, and advance shares a step out among the phases it touches, changing beamLength and
 * then fitting the pictures and the sensor to it. The sensor's contacts fill beamBodies_ and
 * ballInBeam_, which burn reads at the next step to push debris and ask for the ball's explosion.
 * Create must come first, since it makes the body and sprites that all of this uses.
 */
#include "objects/Volcano.h"

#include <algorithm>
#include <numeric>

#include "core/Assets.h"
#include "core/Drawing.h"
#include "core/Random.h"
#include "objects/Bodies.h"
#include "objects/Strip.h"

namespace vemo {
namespace {

// Design points.
constexpr float kLeastHeight = 200;
constexpr float kBeamWidth = 24;
constexpr float kRunUp = 50;  // below the surface, where the beam begins to gather speed
constexpr float kCraterLift = Volcano::kGlobeRadius - 16;
constexpr float kFlameLift = Volcano::kGlobeRadius - 32;
constexpr float kSpitLift = Volcano::kGlobeRadius - 60;

// Design points a second.
constexpr float kGrowSpeed = 1000;
constexpr float kCreepSpeed = 25;

// Seconds.
constexpr float kLongestStep = 0.25f;
constexpr float kLongestReplay = 60;  // of the time before the level's start
constexpr double kShortestRound = 0.01;

constexpr float kFlameRows = 38;  // pixels

constexpr float kDebrisThrust = toMetres(2547);  // m/s²
constexpr int kDebrisSpread = 45;                // degrees to either side
constexpr std::uint8_t kCharring = 40;           // of 255, in each step

constexpr Color kGlobeColor{119, 207, 223};
constexpr Color kBeamColor{255, 188, 9};

constexpr Point kTop{0.5f, 1};
constexpr Point kMiddle{0.5f, 0.5f};
constexpr Point kBottom{0.5f, 0};

Sprite* picture(std::string_view part) {
    return CreateSprite_FrameName(worldFrame(part));
}

double sum(const std::vector<float>& timers) {
    return std::accumulate(timers.begin(), timers.end(), 0.0);
}

// Red limits the amount taken from all three channels, so a grey of 100 goes to 60, 20 and then 0.
void darken(Node* node) {
    const Color color = node->color();
    const auto less = [by = std::min(color.r, kCharring)](int channel) {
        return static_cast<std::uint8_t>(channel - by);
    };
    node->setColor({less(color.r), less(color.g), less(color.b)});
}

}  // namespace

void Volcano::Create() {
    // Raised before anything reads it, as beamSpeed and resizeFlames divide by the height or a sum
    // with it.
    height = std::max(height, kLeastHeight);
    createSprites();
    createGlobe();
    // drawnLength_ starts at -1, so this first call goes through even though the beam's length is
    // 0.
    UpdateBeamSprites();
    startTimetable();
    UpdatePosition();
}

void Volcano::createSprites() {
    globeSprite_ = picture("volcano_globe");
    globeSprite_->setColor(kGlobeColor);
    level_.backSheet->addChild(globeSprite_, -1);

    shadowSprite_ = picture("volcano_globe");
    tintAsShadow(shadowSprite_);
    level_.backSheet->addChild(shadowSprite_, -2);

    beamSprite = addPart(picture("volcano_beam_main"), 1, kBottom, 0);
    beamSprite->setColor(kBeamColor);
    addPart(picture("volcano_overlay"), 2, kTop, kCraterLift);
    addPart(picture("volcano_channel"), 0, kTop, kCraterLift);
    addPart(picture("volcano_core_2"), 3, kMiddle, 0);
    addPart(picture("volcano_core_1"), 0, kMiddle, 0);
    beamAnimation_ = addFlames("volcano_beam_", 12, 0.08f, kFlameLift);
    spitAnimation_ = addFlames("volcano_spit_", 5, 0.1f, kSpitLift);
}

Sprite* Volcano::addPart(Sprite* sprite, int z, Point anchor, float lift) {
    sprite->setAnchor(anchor);
    level_.addChild(sprite, z);
    parts_.push_back({sprite, lift});
    return sprite;
}

Animation* Volcano::addFlames(std::string_view stem, int frames, float frameDelay, float lift) {
    const Ref<Animation> flames = Animation::_initme(worldFrames(stem, frames), frameDelay, {.loop = true});
    addPart(scaledAsArt<Animation>(flames), 1, kBottom, lift);
    return flames;
}

void Volcano::createGlobe() {
    body = createBody(*level_.physicsWorld, b2_kinematicBody, toMetres(position), toBodyAngle(rotation));
    body->SetAngularVelocity(toMetres(angularvelocity));
    addCircle(body, toMetres(kGlobeRadius), {.friction = 0.5f, .restitution = 0.3f});

    box2dData& data = level_.physicsWorld->addData(
        body,
        {.kind = BodyKind::Movable, .node = globeSprite_, .rotationMode = 1, .pickPriority = kPickVolcano});
    data.movedHook = [this] { UpdatePosition(); };
    // A globe that does not spin needs repositioning only when it is moved, so it gets no update
    // hook.
    if (angularvelocity != 0) data.updateHook = data.movedHook;
    data.beginContactHook = [this](b2Contact* contact) { Beam_BeginContact(contact); };
    data.endContactHook = [this](b2Contact* contact) { Beam_EndContact(contact); };
}

void Volcano::UpdatePosition() {
    // The globe's sprite has to follow the body first, since the shadow and the parts are placed
    // from it.
    followBody(body);
    const Point center = globeSprite_->position();
    const float degrees = globeSprite_->rotation();
    shadowSprite_->setPosition(center + kShadowOffset);
    shadowSprite_->setRotation(degrees);
    for (const Part& part : parts_) {
        part.sprite->setPosition(center + rotatePoint(Point{0, part.lift}, degrees));
        part.sprite->setRotation(degrees);
    }
}

void Volcano::startTimetable() {
    // The sum is tested first, which keeps std::ranges::min from an empty list. A round without
    // any length would also keep advance looping for ever.
    erupts_ = sum(timers) >= kShortestRound && std::ranges::min(timers) >= 0;
    if (!erupts_) return;
    phaseLeft_ = timers.front();
    // Only the recent past has left a mark on the beam's length.
    const float replayed = std::min(elapsed, kLongestReplay);
    // With 100 seconds elapsed, 40 are skipped and 60 are played through with the beam moving.
    if (elapsed > replayed) skip(elapsed - replayed);
    visit(replayed);
}

void Volcano::skip(double seconds) {
    // An odd number of timers takes two rounds to come back to the same phase.
    seconds = std::fmod(seconds, 2 * sum(timers));
    // Timers of 2, 1 and 3 seconds repeat after 12. Skipping 40 leaves 4, which use up the first
    // two phases and 1 second of the third, so 2 seconds of a dormant phase remain.
    for (; seconds >= phaseLeft_; nextPhase()) seconds -= phaseLeft_;
    phaseLeft_ -= static_cast<float>(seconds);
}

void Volcano::nextPhase() {
    active = !active;
    currentTimer_ = (currentTimer_ + 1) % timers.size();
    phaseLeft_ = timers[currentTimer_];
}

void Volcano::visit(float dt) {
    // beamSpeed is read once for each share of time, so a long step would miss how the speed
    // changes on the way. 0.6 seconds become 0.25, 0.25 and 0.1.
    for (; dt > kLongestStep; dt -= kLongestStep) advance(kLongestStep);
    advance(dt);
}

// Each phase that the time touches gets its share of it.
void Volcano::advance(float dt) {
    // This comes before the beam is resized, because replacing the sensor ends its contacts and
    // empties the lists that burn works from.
    burn();
    while (erupts_) {
        // With 0.1 seconds left in a phase, a step of 0.25 spends 0.1 there and 0.15 in the next.
        const float share = std::min(dt, phaseLeft_);
        dt -= share;
        phaseLeft_ -= share;
        active ? ActivateAction(share) : DeActivateAction(share);
        UpdateBeamSprites();
        if (phaseLeft_ > 0) return;
        nextPhase();
        burn();
    }
}

void Volcano::burn() {
    if (ballInBeam_ && !level_.exploded) level_.explodeRequested = true;
    for (b2Body* debris : beamBodies_) {
        const auto spread = static_cast<float>(randomBelow(2 * kDebrisSpread) - kDebrisSpread);
        // Scaled by mass, so that light and heavy debris gain the same acceleration.
        const b2Vec2 thrust{0, debris->GetMass() * kDebrisThrust};
        debris->ApplyForceToCenter(rotatePoint(thrust, toRotation(body->GetAngle()) + spread), true);
        if (const box2dData* data = dataOf(debris); data && data->node) darken(data->node);
    }
}

void Volcano::ActivateAction(float dt) {
    beamLength = std::min(beamLength + beamSpeed() * dt, height + kGlobeRadius);
}

void Volcano::DeActivateAction(float dt) {
    if (beamLength > 0) beamLength = std::max(beamLength - beamSpeed() * dt, 0.0f);
}

// Slow at both ends of its way, and fastest in the middle.
float Volcano::beamSpeed() const {
    // At a height of 336 this is 0 up to a length of 42, 0.5 at 235 and 1 at the full 428.
    const float way = std::clamp((beamLength - kGlobeRadius + kRunUp) / (height + kRunUp), 0.0f, 1.0f);
    // The sine vanishes at both ends, and without the creep the beam could never start from
    // either.
    return kGrowSpeed * std::sin(b2_pi * way) + kCreepSpeed;
}

void Volcano::UpdateBeamSprites() {
    // A beam at rest keeps its sensor, and with it the contacts.
    if (beamLength == drawnLength_) return;
    drawnLength_ = beamLength;
    showStripRows(beamSprite, beamLength / kArtScale, kArtScale);
    resizeBeamSensor();
    resizeFlames();
}

void Volcano::resizeBeamSensor() {
    // Destroying the sensor ends its contacts, and the hook must still know it then.
    if (beamFixture) body->DestroyFixture(beamFixture);
    beamFixture = nullptr;

    const float reach = beamLength - kGlobeRadius;
    if (reach <= 0) return;
    // A length of 192 gives a reach of 100 and a box centred 142 out, which spans 92 to 192.
    beamFixture = addBox(body, {kBeamWidth, reach}, {.sensor = true, .category = kCategoryBallSensor},
                         {0, kGlobeRadius + reach / 2});
    // Two sleeping bodies never begin to touch, and a ball at rest would be spared.
    body->SetAwake(true);
}

void Volcano::resizeFlames() {
    // With half of the height out, 19 of the 38 rows show, and the rect starts at row 19.
    const float rows = std::clamp((beamLength - kGlobeRadius) / height, 0.0f, 1.0f) * kFlameRows;
    spitAnimation_->setVisible(rows > 0);
    beamAnimation_->setVisible(rows > 0);
    if (rows > 0) beamAnimation_->_SetRect({0, kFlameRows - rows, beamAnimation_->contentSize().width, rows});
}

// Null unless the contact is one of the beam's.
b2Fixture* Volcano::touchingBeam(b2Contact* contact) const {
    return involves(contact, beamFixture) ? otherFixture(contact, beamFixture) : nullptr;
}

void Volcano::Beam_BeginContact(b2Contact* contact) {
    b2Fixture* other = touchingBeam(contact);
    if (!other) return;
    // The body is remembered rather than the fixture, as burn needs its mass and its node.
    if (other->GetFilterData().categoryBits == kCategoryDebris) beamBodies_.push_back(other->GetBody());
    if (other->GetFilterData().categoryBits == kCategoryBall) ballInBeam_ = true;
}

void Volcano::Beam_EndContact(b2Contact* contact) {
    b2Fixture* other = touchingBeam(contact);
    if (!other) return;
    std::erase(beamBodies_, other->GetBody());
    if (other->GetFilterData().categoryBits == kCategoryBall) ballInBeam_ = false;
}

}  // namespace vemo
