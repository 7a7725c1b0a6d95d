/*
 * Draws a stream of particles that drift from one point to another while swinging from side to
 * side, and swaps each between a front and a back sprite so that it seems to wind round a tube.
 * Init() stores the batches, SetupFromCoordinates() sets length and direction, and Create() must
 * follow, since the number of particles depends on that length. Each visit() moves the particles
 * in the stream's own coordinates, x along and y across, and then places their sprites in the
 * layer.
 */
#include "objects/ParticleCylinder.h"

#include <algorithm>
#include <array>

#include "core/Assets.h"
#include "core/Drawing.h"
#include "core/Random.h"

namespace vemo {
namespace {

constexpr int kBackZ = 3;
constexpr int kFrontZ = 100;
constexpr float kFlowShare = 2.0f / 3;  // of a particle's speed
constexpr float kFadeLength = 100;      // design points at either end
constexpr float kMostParticles = 1000;  // a longer stream only gets thinner

struct Look {
    float opacity;
    Color color;
};

constexpr Color kSpark{255, 230, 114};
constexpr std::array kLooks{Look{255, kSpark}, Look{127.5f, kSpark}, Look{102, kSpark}, Look{25.5f, kSpark},
                            Look{25.5f, kBlack}};

Sprite* addSprite(const ParticleCylinderParticle& particle, Node* batch, int z) {
    if (!batch) return nullptr;
    Sprite* sprite = particle.CreateParticleSpr();
    batch->addChild(sprite, z);
    return sprite;
}

void showSide(ParticleCylinderParticle& particle, bool back) {
    Sprite* shown = back ? particle.backSprite : particle.frontSprite;
    Sprite* hidden = back ? particle.frontSprite : particle.backSprite;
    // With a single batch there is no sprite for the other side, and the particle keeps the one it
    // shows.
    if (!shown || shown == particle.currentSprite) return;
    if (hidden) hidden->setVisible(false);
    shown->setVisible(true);
    particle.currentSprite = shown;
}

}  // namespace

Sprite* ParticleCylinderParticle::CreateParticleSpr() const {
    Sprite* sprite = CreateSprite_FrameName(frameName);
    sprite->setColor(color);
    sprite->setOpacity(static_cast<std::uint8_t>(opacity));
    return sprite;
}

std::unique_ptr<ParticleCylinder> ParticleCylinder::Init(Node* backBatch, Node* frontBatch) {
    auto stream = std::make_unique<ParticleCylinder>();
    stream->backBatch = backBatch;
    stream->frontBatch = frontBatch;
    return stream;
}

void ParticleCylinder::SetupFromCoordinates(Point a, Point b) {
    length = (a - b).length();
    position = a;
    rotation = GetRotationBetweenPoints(a, b) + 90;
}

void ParticleCylinder::Create() {
    // A length of 600 at a density of 2 gives 600 * 2 / 4 = 300 particles.
    const auto count = static_cast<int>(std::clamp(std::ceil(length * density / 4), 0.0f, kMostParticles));
    for (int i = 0; i < count; ++i) particles.push_back(createParticle());
}

ParticleCylinderParticle ParticleCylinder::createParticle() const {
    ParticleCylinderParticle particle;
    particle.start.x = static_cast<float>(randomBelow(static_cast<int>(length)));
    particle.start.y = std::trunc(static_cast<float>(randomBelow(static_cast<int>(width))) - width / 2);
    particle.position = particle.start;
    particle.speed = speed;

    const Look& look = kLooks[randomBelow(kLooks.size())];
    particle.opacity = look.opacity;
    particle.color = look.color;
    particle.frameName = worldFrame("tractorbeam_particle");

    particle.frontSprite = addSprite(particle, frontBatch, kFrontZ);
    particle.backSprite = addSprite(particle, backBatch, kBackZ);
    // With both batches the choice is left to showSide() in the first advance(). visit() uses
    // currentSprite without a test, so at least one batch is required.
    if (!frontBatch) particle.currentSprite = particle.backSprite;
    if (!backBatch) particle.currentSprite = particle.frontSprite;
    return particle;
}

void ParticleCylinder::visit(float dt) {
    const Transform toLayer{rotatePoint(Point{1, 0}, rotation), rotatePoint(Point{0, 1}, rotation), position};
    for (ParticleCylinderParticle& particle : particles) {
        advance(particle, dt);
        const float opacity = particleOpacity * intensity * particle.opacity * endFade(particle.position.x);
        particle.currentSprite->setOpacity(static_cast<std::uint8_t>(opacity));
        particle.currentSprite->setPosition(toLayer.apply(particle.position));
    }
}

void ParticleCylinder::advance(ParticleCylinderParticle& particle, float dt) const {
    float distance = particle.position.x + particle.speed * kFlowShare * dt;
    // A particle that leaves one end comes back at the other: with a length of 300, 304 becomes 4.
    if (distance >= length) distance -= length;
    if (distance < 0) distance += length;

    const float radius = width / 2;
    // start.y is at most half the width from the axis, so the ratio stays within 0.25 and asin is
    // defined. A width of 40 and a start.y of 10 give 20 * asin(0.125), about 2.5 radians.
    const float phase = radius * std::asin(particle.start.y / (2 * width));
    const float across = radius * std::sin(distance * particle.frequency / 1000 - phase);
    // The old y is compared with the new one, so this must come before position is replaced.
    // Particles on their way down go behind, the others in front.
    showSide(particle, particle.position.y > across);
    particle.position = {distance, across};
}

float ParticleCylinder::endFade(float distance) const {
    // With a length of 300, distances of 50 and 250 both give 0.5, and the middle stays at 1.
    const float remaining = length - distance;
    return std::clamp((remaining <= kFadeLength ? remaining : distance) / kFadeLength, 0.0f, 1.0f);
}

}  // namespace vemo
