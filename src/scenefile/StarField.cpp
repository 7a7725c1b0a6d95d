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

Point freeSpot(const std::vector<Point>& taken) {
    while (true) {
        const auto x = static_cast<float>(randomBelow(kFieldWidth));
        const auto y = static_cast<float>(randomBelow(kFieldHeight));
        const Point spot = kFieldCorner + Point{x, y};
        const auto isNear = [spot](Point other) { return (other - spot).length() < kLeastDistance; };
        if (std::ranges::none_of(taken, isNear)) return spot;
    }
}

}  // namespace

void addStarField(Node* parent, SceneNodeList& nodes) {
    srand48(kSeed);
    const std::vector<std::string> looks = numberedFrames("inorbit_bg-star_", kLooks);
    std::vector<Point> taken;
    for (int i = 0; i < kStars; ++i) {
        taken.push_back(freeSpot(taken));
        Sprite* star = Sprite::withFrame(looks[static_cast<std::size_t>(randomBelow(kLooks))]);
        SceneNode* node = SceneNode::AddCreateNodeWithSprite(
            parent, nodes, star, {.position = taken.back(), .z = -35, .parallaxRate = {0.7f, 0.7f}});
        node->resetLower = {-16, 0};
        node->resetUpper = {1264, 0};
        node->resetLowerSet = node->resetUpperSet = true;
    }
}

}  // namespace vemo
