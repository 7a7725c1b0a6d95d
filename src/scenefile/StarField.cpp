/*
 * Finds random places for stars by drawing spots until one is far enough from the others.
 * addStarField seeds the generator itself and draws without a limit, while placeStar carries on
 * from the generator's current state and gives up after kMostAttempts.
 */
#include "scenefile/StarField.h"

#include <algorithm>

#include "core/Assets.h"
#include "core/Random.h"

namespace vemo {
namespace {

constexpr long kSeed = 3;
constexpr int kStars = 50;
constexpr int kLooks = 3;
constexpr int kFieldWidth = 1280;
constexpr int kFieldHeight = 3000;
constexpr Point kFieldCorner{-160, -160};
constexpr float kLeastDistance = 200;

constexpr int kSkyHeight = 960;
constexpr float kLeastSkyDistance = 50;
constexpr int kMostAttempts = 1000;

Point randomSpot(int fieldHeight) {
    // The two draws are separate statements to fix their order. As arguments of one call they
    // could be evaluated either way round, and a seed would no longer stand for one sky.
    const auto x = static_cast<float>(randomBelow(kFieldWidth));
    const auto y = static_cast<float>(randomBelow(fieldHeight));
    return kFieldCorner + Point{x, y};
}

bool isClearOf(std::span<const Point> others, Point spot, float distance) {
    // A spot exactly at the distance is accepted, and so is any spot when there are no others.
    return std::ranges::none_of(others, [=](Point other) { return (other - spot).length() < distance; });
}

// There is no limit on tries, so the star count, the distance and the field size must leave room.
Point freeSpot(const std::vector<Point>& taken) {
    while (true) {
        const Point spot = randomSpot(kFieldHeight);
        if (isClearOf(taken, spot, kLeastDistance)) return spot;
    }
}

}  // namespace

void addStarField(Node* parent, SceneNodeList& nodes) {
    srand48(kSeed);
    const std::vector<std::string> looks = numberedFrames("inorbit_bg-star_", kLooks);
    std::vector<Point> taken;
    for (int i = 0; i < kStars; ++i) {
        taken.push_back(freeSpot(taken));
        // The look is drawn after the place, from the same generator, so an extra draw here would
        // shift the stars that follow.
        Sprite* star = Sprite::withFrame(looks[static_cast<std::size_t>(randomBelow(kLooks))]);
        SceneNode* node = SceneNode::AddCreateNodeWithSprite(
            parent, nodes, star, {.position = taken.back(), .z = -35, .parallaxRate = {0.7f, 0.7f}});
        node->resetLower = {-16, 0};
        node->resetUpper = {1264, 0};
        node->resetLowerSet = node->resetUpperSet = true;
    }
}

std::optional<Point> placeStar(float skyBottom, std::span<const Rect> lettering,
                               std::span<const Point> others) {
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        Point place = randomSpot(kSkyHeight);
        // With skyBottom 960 the lowest possible y is 800, since randomSpot starts at -160.
        place.y = std::trunc(place.y + skyBottom);
        const auto covers = [&](const Rect& area) { return area.contains(place); };
        if (std::ranges::none_of(lettering, covers) && isClearOf(others, place, kLeastSkyDistance))
            return place;
    }
    return std::nullopt;
}

}  // namespace vemo
