#include "objects/GravityWellLook.h"

#include <algorithm>
#include <map>

#include "core/Assets.h"
#include "core/Drawing.h"
#include "engine/Pictures.h"
#include "engine/Shared.h"
#include "objects/Canvas.h"

namespace vemo {
namespace {

struct QB_TextureCache {
    std::map<float, GravityWellLook> byRadius;
};

constexpr float kCanvasMargin = 12;  // pixels
constexpr float kMostPixels = 2048 * 2048;
constexpr int kCorners = 32;
constexpr float kPulseSpeed = 50;  // design points per second

// As shares of the well's radius.
constexpr int kRings = 4;
constexpr float kRingEdges[kRings + 1] = {1, 0.9f, 0.7f, 0.46f, 0};
constexpr float kPulseStarts[] = {1, 0.66f, 0.33f};
constexpr float kPulseBrightest = 0.9f;
constexpr float kPulseGone = 0.45f;

}  // namespace

const GravityWellLook& GravityWellLook::forRadius(float radius) {
    return shared<QB_TextureCache>().byRadius.try_emplace(radius, radius).first->second;
}

GravityWellLook::GravityWellLook(float radius) : radius_(radius) {
    const float side = 2 * radius / kArtScale + kCanvasMargin;
    canvasSize_ = {side, side};
    // A huge well makes do with fewer frames.
    frameTime_ = std::max(kFrameTime, loopTime() * side * side / kMostPixels);

    staticFrame_ = makeRenderTexture(canvasSize_);
    staticFrame_->redraw([this] { DrawStatic(); });
    for (int frame = 0; frame <= static_cast<int>(loopTime() / frameTime_); ++frame) {
        activeFrames_.push_back(makeRenderTexture(canvasSize_));
        activeFrames_.back()->redraw([&] { DrawActive(static_cast<float>(frame + 1) * frameTime_); });
    }
}

float GravityWellLook::loopTime() const {
    return radius_ * (kPulseStarts[0] - kPulseStarts[1]) / kPulseSpeed;
}

Texture* GravityWellLook::activeFrame(float seconds) const {
    const auto index = static_cast<std::size_t>(seconds / frameTime_);
    return activeFrames_[std::min(index, activeFrames_.size() - 1)]->texture();
}

void GravityWellLook::DrawStatic() const {
    drawRings(false);
}

void GravityWellLook::DrawActive(float seconds) const {
    drawRings(true);
    for (const float start : kPulseStarts) {
        const float share = start - seconds * kPulseSpeed / radius_;
        drawPulse(share > 0 ? share : share + 1);
    }
}

void GravityWellLook::drawRings(bool reversed) const {
    const std::vector<std::string> files = numberedFrames("gravitywell-bg_", kRings);
    for (int ring = 0; ring < kRings; ++ring) {
        Texture* texture = pictures().texture(files[reversed ? kRings - 1 - ring : ring]);
        if (texture) DrawDonut(kRingEdges[ring], kRingEdges[ring + 1], texture);
    }
}

// Sector by sector: clipping ears off a slit ring leaves gaps wherever the slit's corners round alike.
void GravityWellLook::DrawDonut(float outer, float inner, Texture* texture) const {
    std::vector<Point> triangles;
    for (int corner = 0; corner < kCorners; ++corner) {
        const int next = (corner + 1) % kCorners;
        const Point sector[] = {onCircle(inner, corner), onCircle(outer, corner), onCircle(outer, next),
                                onCircle(inner, next)};
        triangles.insert(triangles.end(), {sector[0], sector[1], sector[2], sector[0], sector[2], sector[3]});
    }

    std::vector<Point> coordinates = triangles;
    for (Point& coordinate : coordinates) coordinate = coordinate / texture->size().width;
    texture->setSmooth(false);
    texture->setRepeat(true);
    FillPolyWithTexture(triangles, texture, coordinates);
}

void GravityWellLook::drawPulse(float share) const {
    const float intensity = share > kPulseBrightest ? (1 - share) / (1 - kPulseBrightest)
                                                    : (share - kPulseGone) / (kPulseBrightest - kPulseGone);
    const auto level = static_cast<std::uint8_t>(std::clamp(intensity, 0.0f, 1.0f) * 255);
    renderer().drawCircle(onCircle(0, 0), share * radius_ / kArtScale, kCorners,
                          {kWhite.withAlpha(level).premultiplied()});
}

Point GravityWellLook::onCircle(float share, int corner) const {
    const float angle = toRadians(static_cast<float>(corner) * 360 / kCorners);
    const Point centre = Point{canvasSize_.width, canvasSize_.height} / 2;
    return centre + Point{std::cos(angle), std::sin(angle)} * (share * radius_ / kArtScale);
}

}  // namespace vemo
