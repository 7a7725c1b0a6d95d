// What moves on the title: the credits, the stars won back so far and the light that follows the tap.

#include <algorithm>
#include <optional>

#include "core/Random.h"
#include "core/TumbleVemo.h"
#include "engine/Actions.h"
#include "scenefile/StarField.h"
#include "worldselect/World.h"

namespace vemo {
namespace {

constexpr std::string_view kCreditStem = "upthehills-title_credits_";
constexpr std::string_view kFirstCreditFrame = "upthehills-title_credits_1.png";
constexpr std::string_view kRayStem = "upthehills-ray_";

// Seconds.
constexpr float kCreditFade = 2;
constexpr float kCreditStay = 3;
// Counted from the moment the old credit starts to fade. That fade takes 2 seconds, so the title
// shows no credit for 1 second before the next one appears.
constexpr float kCreditWait = 3;
constexpr float kWaitBetweenRounds = 5;

constexpr int kMostStars = 50;
constexpr int kCollectedForFullSky = 90;
constexpr int kStarKinds = 3;
constexpr int kStarZ = 10;
constexpr long kStarSeed = 3;

// Multiplying before dividing keeps the integer result from dropping to 0 too early: 45 collected
// give 45 * 50 / 90 = 25 stars, 2 give 1, and 1 gives none. From 90 on it stays at 50.
int starsInTheSky(int collected) {
    return std::clamp(collected, 0, kCollectedForFullSky) * kMostStars / kCollectedForFullSky;
}

void twinkleAfter(Sprite* star, float wait) {
    star->setOpacity(0);
    star->runAction(sequence(delay(wait), fadeIn(0.5f)));
    // The delay is inside the repeated sequence, so it counts again in each round: a star with a
    // wait of 1.8 dims every 3.8 seconds. The extra second lets the fade in, over after half a
    // second, finish first.
    star->runAction(repeatForever(sequence(delay(wait + 1), fadeTo(0.5f, 127), fadeTo(0.5f, 255))));
}

}  // namespace

void World::PrepareTitleCredits() {
    for (SceneNode* node : nodesNamed(kCreditStem)) {
        // The list is still empty at the first sprite, so that one shows and the rest start
        // hidden.
        node->sprite->setOpacity(titleCredits.empty() ? 255 : 0);
        titleCredits.push_back(node->sprite);
    }
}

void World::StartTitleCreditsSlide() {
    // With no credits NextTitleCredits must not run, as it would index an empty list and divide by
    // its size.
    if (titleCredits.empty()) return;
    worldLayer->runAction(sequence(delay(kCreditStay), call(this, &World::NextTitleCredits)));
}

// Each credit's sequence ends by calling this method again, which keeps the slideshow going round.
void World::NextTitleCredits() {
    titleCredits[currentCredit]->runAction(fadeOut(kCreditFade));
    currentCredit = (currentCredit + 1) % titleCredits.size();
    const float wait = currentCredit == 0 ? kWaitBetweenRounds : kCreditWait;
    titleCredits[currentCredit]->runAction(
        sequence(delay(wait), fadeIn(kCreditFade), delay(kCreditStay), call(this, &World::NextTitleCredits)));
}

std::vector<Rect> World::titleLettering() const {
    std::vector<Rect> areas;
    for (std::string_view frame : {kTitleLogoFrame, kTapToStartFrame, kFirstCreditFrame}) {
        const std::vector<SceneNode*> nodes = nodesNamed(frame);
        // A frame the scene lacks adds no area; of several nodes the last one counts.
        if (!nodes.empty()) areas.push_back(nodes.back()->sprite->boundingBox());
    }
    return areas;
}

void World::addTitleStars() {
    const std::vector<Rect> lettering = titleLettering();
    const int count = starsInTheSky(GetCollectedStars(name));
    std::vector<Point> places;
    // The fixed seed restarts the drand48 sequence, so whatever is drawn from it repeats on each
    // call.
    srand48(kStarSeed);
    for (int i = 0; i < count; ++i) {
        const std::optional<Point> place = placeStar(titlepos.y, lettering, places);
        // When no free place is found, the sky keeps the stars it has.
        if (!place) return;
        places.push_back(*place);

        const std::string frame =
            name + "-title_star_" + std::to_string(randomBelow(kStarKinds) + 1) + ".png";
        SceneNode* star =
            SceneNode::AddCreateSpriteNode(batchLower, sceneNodes, frame, {.position = *place, .z = kStarZ});
        // Stars appear one by one: the first after 1.8 seconds, the fiftieth after 1.8 + 49 * 0.15
        // = 9.15.
        twinkleAfter(star->sprite, 1.8f + 0.15f * static_cast<float>(i));
    }
}

void World::showtitleactions(bool withoutSlideshow) {
    if (name != kTitleWorld) return;
    for (SceneNode* ray : nodesNamed(kRayStem)) ray->sprite->setVisible(false);
    if (!withoutSlideshow) StartTitleCreditsSlide();
}

void World::hidetitleactions() {
    if (name != kTitleWorld) return;
    for (SceneNode* ray : nodesNamed(kRayStem)) {
        // Old actions must end before the ray fades in from 0, or they could change its opacity
        // meanwhile.
        ray->sprite->stopAllActions();
        ray->sprite->setVisible(true);
        ray->sprite->setOpacity(0);
        ray->sprite->runAction(fadeTo(1, 255));
        ray->ActivateShimmerFade();
    }
}

}  // namespace vemo
