#include "objects/ParticleCylinder.h"

#include "support/TestLevel.h"

namespace vemo {
namespace {

TEST(ParticleCylinder, KeepsEachSpeckBetweenItsEndsOnOneSideAndFadesItAtBoth) {
    TestLevel level("general; size 960 640; start 100 500; done");
    for (const float speed : {300.0f, -100.0f}) {
        const auto stream = ParticleCylinder::Init(level.layer().backSheet, level.layer().frontSheet);
        stream->SetupFromCoordinates({500, 100}, {500, 501});
        stream->speed = speed;
        stream->intensity = 1;
        stream->Create();
        ASSERT_EQ(stream->particles.size(), 51u);

        for (int step = 0; step < 300; ++step) stream->visit(0.025f);
        for (const ParticleCylinderParticle& speck : stream->particles) {
            const Point place = speck.currentSprite->position();
            // Each visit moves a speck by a sixtieth of a second, not 0.025, so 300 visits make 5
            // seconds. Adding 802, twice the length, keeps the sum positive when the speed is
            // -100.
            const float travelled = std::fmod(speck.start.x + speed * 5 + 802, 401.0f);
            // The remainder treats the two ends as the same place.
            EXPECT_NEAR(std::remainder(place.y - 100 - travelled, 401), 0, 0.1);
            EXPECT_NEAR(place.x, 500, 65.1);
            EXPECT_NE(speck.frontSprite->isVisible(), speck.backSprite->isVisible());
            const float fade = std::min({place.y - 100, 501 - place.y, 100.0f}) / 100;
            EXPECT_NEAR(speck.currentSprite->opacity(), speck.opacity * fade, 1.1);
        }
    }
}

}  // namespace
}  // namespace vemo
