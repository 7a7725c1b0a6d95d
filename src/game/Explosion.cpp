// SceneGameLayer: in a volcano's beam the ball bursts into one small body for each pixel of its picture.

#include "core/Drawing.h"
#include "core/Sound.h"
#include "game/SceneGameLayer.h"
#include "objects/Bodies.h"

namespace vemo {
namespace {

constexpr int kPoolSize = 200;
constexpr float kRestartDelay = 2;

constexpr float kDebrisRadius = 0.0625f;  // metres
constexpr float kDebrisDamping = 0.3f;
constexpr Material kDebris{
    .friction = 100, .restitution = 0.2f, .density = 2.56f, .category = kCategoryDebris, .mask = 0xFF43};

}  // namespace

void SceneGameLayer::createDebrisPools() {
    PreGenerateBallParticles(debrisPieces, frontSheet, 5, kPoolSize);
    // Piece and shadow are paired by index in scatterDebris, so both pools need the same size.
    PreGenerateBallParticles(debrisShadows, backSheet, 4, kPoolSize);
}

Sprite* SceneGameLayer::PreGenerateBallParticle(Node* parent, int z) {
    Sprite* particle = CreateSprite_FrameName("intothedeep-tractorbeam_particle.png");
    particle->setVisible(false);
    parent->addChild(particle, z);
    return particle;
}

void SceneGameLayer::PreGenerateBallParticles(std::vector<Sprite*>& pool, Node* parent, int z, int count) {
    for (int i = 0; i < count; ++i) pool.push_back(PreGenerateBallParticle(parent, z));
}

void SceneGameLayer::ExplodeBall() {
    if (exploded) return;
    exploded = true;

    shakeScreen();
    // Has to come before the ball turns static: Box2D then zeroes its velocity, which the debris
    // inherits. The picture is also read from the canvas here.
    scatterDebris();
    setBallVisible(false);
    runAction(sequence(delay(kRestartDelay), call([this] { restartlevel(); })));

    ballClearbodies();
    // As a sensor the ball's fixture no longer pushes the debris that starts out on top of it.
    ballFixture->SetSensor(true);
    ballBody()->SetType(b2_staticBody);
    QB_PlayEffect("sound-death_volcano");
}

void SceneGameLayer::scatterDebris() {
    Image picture = ballCanvas->read();
    picture.flipVertically();

    const int middleX = picture.width / 2;
    const int middleY = picture.height / 2;
    std::size_t used = 0;
    for (int x = 0; x < picture.width; ++x) {
        // Transparent pixels use up no piece. Once the pool is empty, the pixels that remain get
        // no body.
        for (int y = 0; y < picture.height && used < debrisPieces.size(); ++y) {
            if (picture.at(x, y).a == 0) continue;

            const Point offset{static_cast<float>(x - middleX), static_cast<float>(y - middleY)};
            b2Body* body = launchDebris(debrisPieces[used], debrisShadows[used],
                                        ballSprite->position() + offset * kArtScale);
            // The camera goes to the piece from the middle pixel, (8, 8) on a canvas of 16 by 16.
            // At most 8 * 16 + 8 = 136 pixels come before it, so the pool of 200 still has a
            // piece; if that pixel is transparent, the camera's target is left as it was.
            if (offset == Point{}) followWithCamera(body);
            ++used;
        }
    }
}

b2Body* SceneGameLayer::launchDebris(Sprite* piece, Sprite* shadow, Point position) {
    piece->setPosition(position);
    piece->setVisible(true);
    shadow->setPosition(position + kBallShadowOffset);
    shadow->setTag(kTagShadow);
    tintAsShadow(shadow);

    b2Body* body = createBody(*physicsWorld, b2_dynamicBody, toMetres(position));
    // Box2D checks ordinary dynamic bodies for tunnelling against static and kinematic ones, but
    // not against each other. A bullet is checked against dynamic bodies too.
    body->SetBullet(true);
    body->SetLinearDamping(kDebrisDamping);
    body->SetLinearVelocity(ballBody()->GetLinearVelocity());
    // Without this data UpdateSprites would skip the body, and its sprites would stay where they
    // were launched.
    physicsWorld->addData(body, {.node = piece, .sprites = {shadow}});
    addCircle(body, kDebrisRadius, kDebris);
    return body;
}

}  // namespace vemo
