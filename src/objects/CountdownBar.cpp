/*
 * Draws a bar from three stretched copies of one frame, a middle between two caps, with a shadow
 * beneath. A share becomes a length that is dealt out from left to right. The right cap sits at
 * the end of the middle's current width, so placing and resizing may come in either order.
 */
#include "objects/CountdownBar.h"

#include <algorithm>

#include "core/Assets.h"
#include "core/Drawing.h"

namespace vemo {
namespace {

constexpr Color kYellow{255, 202, 40};
constexpr int kShadowZ = 998;
constexpr int kBarZ = 999;

// Scales of a frame that is two points square. The caps are half as tall, which rounds the ends off.
constexpr Size kMiddle{38, 8};
constexpr Size kCap{2, 4};

// A full bar is 42 frames of two points, 84 points wide, so -42 centres it under the star.
constexpr Point kCornerFromStar{-42, -48};
// The width of a cap in points, and also half of the 8 points by which the middle is taller.
constexpr float kCapInset = 4;

Sprite* addPiece(Node* parent, Size scale) {
    Sprite* piece = CreateSprite_FrameName(worldFrame("pixel"), {}, 1, {0, 0});
    piece->setScale(scale.width, scale.height);
    piece->setColor(kYellow);
    parent->addChild(piece, kBarZ);
    return piece;
}

}  // namespace

CountdownBar::CountdownBar(Node* parent)
    : barShadow_(CreateSprite_FrameName(worldFrame("star_countdown_shadow"), {}, kArtScale, {0, 0})),
      bar_(addPiece(parent, kMiddle)),
      barLeftCap_(addPiece(parent, kCap)),
      barRightCap_(addPiece(parent, kCap)) {
    parent->addChild(barShadow_, kShadowZ);
}

void CountdownBar::placeUnder(Point star) {
    const Point corner = LSFix(star + kCornerFromStar, barShadow_);
    barShadow_->setPosition(corner);
    barLeftCap_->setPosition(corner + Point{0, kCapInset});
    bar_->setPosition(corner + Point{kCapInset, 0});
    // Must follow the placing of the middle, whose position it reads.
    barRightCap_->setPosition(rightCapPosition());
}

void CountdownBar::setShare(float share) {
    // A share of 0.5 gives 21 of 42: the left cap takes 2, the middle 19, and the right cap's
    // negative rest is clamped to 0.
    float length = std::clamp(share, 0.0f, 1.0f) * (kMiddle.width + 2 * kCap.width);
    for (const auto& [piece, full] : {std::pair{barLeftCap_, kCap}, {bar_, kMiddle}, {barRightCap_, kCap}}) {
        piece->setScale(std::clamp(length, 0.0f, full.width), full.height);
        length -= full.width;
    }
    // The middle has its new scale by now, and the cap moves in with it.
    barRightCap_->setPosition(LSFix(rightCapPosition(), barRightCap_));
}

Point CountdownBar::rightCapPosition() const {
    return bar_->position() + Point{bar_->contentSize().width * bar_->scaleX(), kCapInset};
}

void CountdownBar::fadeAway(float seconds) {
    for (Sprite* piece : {barShadow_, bar_, barLeftCap_, barRightCap_}) piece->runAction(fadeTo(seconds, 0));
}

}  // namespace vemo
