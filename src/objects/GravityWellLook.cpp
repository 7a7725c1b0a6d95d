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
    std::map<float, std::shared_ptr<GravityWell_Cache>> byRadius;
    float pixels = 0;
};

constexpr float kCanvasMargin = 12;                   // pixels
constexpr float kMostCachedPixels = 2 * 2048 * 2048;  // beyond those that the running level uses
constexpr int kCorners = 32;

// Design points that a pulse travels in a sixtieth of a second: 5/6 in single precision, and the next float
// above it, with which the frames are counted so that the last one is never cut short.
constexpr float kPulseStep = 5.0f / 6;
constexpr float kCountedPulseStep = 0.8333334f;

// Up to this radius a well has a frame for every sixtieth of a second of its loop. A larger one keeps to the
// pixels of a well of this radius, in fewer frames that show for longer.
constexpr float kLargestSmoothRadius = 600;

// As shares of the well's radius.
constexpr int kRings = 4;
constexpr float kRingEdges[kRings + 1] = {1, 0.9f, 0.7f, 0.46f, 0};
constexpr float kSecondPulse = 0.66f;
constexpr float kThirdPulse = 0.33f;
constexpr float kPulseBrightest = 0.9f;
constexpr float kPulseGone = 0.45f;

float loopLengthOf(float radius) {
    return radius - kSecondPulse * radius;
}

float canvasSideOf(float radius) {
    return 2 * radius / kArtScale + kCanvasMargin;
}

std::size_t smoothFrameCountOf(float radius) {
    return static_cast<std::size_t>(std::max(0.0f, std::floor(loopLengthOf(radius) / kCountedPulseStep))) + 1;
}

float pixelsOf(float radius, std::size_t frames) {
    return canvasSideOf(radius) * canvasSideOf(radius) * static_cast<float>(frames);
}

Ref<RenderTexture> painted(const GravityWellLook& look, const std::function<void()>& drawing) {
    Ref<RenderTexture> canvas = makeRenderTexture(look.canvasSize());
    canvas->redraw(drawing);
    return canvas;
}

}  // namespace

std::shared_ptr<GravityWell_Cache> GravityWell_Cache::of(float radius) {
    auto& [byRadius, pixels] = shared<QB_TextureCache>();
    if (byRadius.contains(radius)) return byRadius[radius];

    const GravityWellLook look(radius);
    const float needed = pixelsOf(radius, look.frameCount());
    if (pixels + needed > kMostCachedPixels) {
        // Only the wells of the running level still hold their pictures.
        std::erase_if(byRadius, [](const auto& entry) { return entry.second.use_count() == 1; });
        pixels = 0;
        for (const auto& [kept, pictures] : byRadius) pixels += pixelsOf(kept, pictures->look.frameCount());
    }
    pixels += needed;
    return byRadius[radius] = std::make_shared<GravityWell_Cache>(GravityWell_Cache{look});
}

Texture* QB_LoadGravityWellActive(GravityWell_Cache& cache, std::size_t frame) {
    GravityWellLook& look = cache.look;
    // The rings are the same in every frame, and copying them takes one draw call instead of four.
    if (!cache.activeRings) cache.activeRings = painted(look, [&] { look.drawRings(true); });
    frame = std::min(frame, look.frameCount() - 1);
    while (cache.activeFrames.size() <= frame) {
        cache.activeFrames.push_back(
            painted(look, [&] { look.DrawActive(look.frameTime(), cache.activeRings->texture()); }));
    }
    return cache.activeFrames[frame]->texture();
}

Texture* QB_LoadGravityWellStatic(GravityWell_Cache& cache) {
    if (!cache.staticFrame) cache.staticFrame = painted(cache.look, [&] { cache.look.DrawStatic(); });
    return cache.staticFrame->texture();
}

void GravityWell_Pulse::visit(float dt, Point centre) {
    radius -= dt * kSpeed;
    if (radius <= 0) radius += maxRadius;

    const float share = radius / maxRadius;
    const float intensity = share > kPulseBrightest ? (1 - share) / (1 - kPulseBrightest)
                                                    : (share - kPulseGone) / (kPulseBrightest - kPulseGone);
    const auto level = static_cast<std::uint8_t>(std::clamp(intensity, 0.0f, 1.0f) * 255);
    renderer().drawCircle(centre, radius / kArtScale, kCorners, {kWhite.withAlpha(level).premultiplied()});
}

GravityWellLook::GravityWellLook(float radius)
    : radius_(radius),
      pulses_{{{radius, radius}, {kSecondPulse * radius, radius}, {kThirdPulse * radius, radius}}} {}

Size GravityWellLook::canvasSize() const {
    return {canvasSideOf(radius_), canvasSideOf(radius_)};
}

Point GravityWellLook::centre() const {
    return Point{canvasSize().width, canvasSize().height} / 2;
}

float GravityWellLook::loopLength() const {
    return loopLengthOf(radius_);
}

float GravityWellLook::frameTime() const {
    if (radius_ <= kLargestSmoothRadius) return kFrameTime;
    return loopLength() / GravityWell_Pulse::kSpeed / static_cast<float>(frameCount());
}

std::size_t GravityWellLook::frameCount() const {
    const std::size_t smooth = smoothFrameCountOf(radius_);
    if (radius_ <= kLargestSmoothRadius) return smooth;
    static const float mostPixels = pixelsOf(kLargestSmoothRadius, smoothFrameCountOf(kLargestSmoothRadius));
    const auto fitting = static_cast<std::size_t>(mostPixels / pixelsOf(radius_, 1));
    return std::clamp<std::size_t>(fitting, 1, smooth);
}

float GravityWellLook::wrapped(float seconds) const {
    const float travelled = seconds * GravityWell_Pulse::kSpeed;
    const float loop = loopLength();
    if (travelled <= loop) return seconds;
    return (travelled - loop * std::floor(travelled / loop)) / GravityWell_Pulse::kSpeed;
}

std::size_t GravityWellLook::frameAt(float seconds) const {
    const float step =
        radius_ <= kLargestSmoothRadius ? kPulseStep : loopLength() / static_cast<float>(frameCount());
    const float frame = std::floor(seconds * GravityWell_Pulse::kSpeed / step);
    return std::min(static_cast<std::size_t>(std::max(frame, 0.0f)), frameCount() - 1);
}

void GravityWellLook::DrawStatic() const {
    drawRings(false);
}

void GravityWellLook::DrawActive(float dt, Texture* rings) {
    const auto [width, height] = rings->size();
    renderer().drawQuad({0, 0, width, height}, rings, {0, height, width, -height}, kWhite, Blend::Replace);
    for (GravityWell_Pulse& pulse : pulses_) pulse.visit(dt, centre());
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
    const auto onCircle = [this](float share, int corner) {
        return centre() +
               onUnitCircle(static_cast<float>(corner) * 360 / kCorners) * (share * radius_ / kArtScale);
    };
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

}  // namespace vemo
