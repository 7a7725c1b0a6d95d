/*
 * Converts a surface size to and from text such as "960x640", and turns down sizes that are too
 * small or too large with a HostError quoting the size and the limit it broke.
 */
#include "host/SurfaceSize.h"

#include "core/GameApplication.h"
#include "engine/Text.h"
#include "host/HostError.h"

namespace vemo {

std::optional<SurfaceSize> SurfaceSize::parse(std::string_view text) {
    // The first x splits the text: "960x640" gives "960" and "640", while a second x would land in
    // the height's part.
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const std::optional<int> width = engine::parseNumber<int>(text.substr(0, cross));
    const std::optional<int> height = engine::parseNumber<int>(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return SurfaceSize{*width, *height};
}

std::string SurfaceSize::text() const {
    return std::to_string(width) + "x" + std::to_string(height);
}

void SurfaceSize::check() const {
    constexpr SurfaceSize kSmallest{kMinSurfaceWidth, kMinSurfaceHeight};
    if (width < kSmallest.width || height < kSmallest.height) {
        throw HostError("the size " + text() + " is below the smallest, " + kSmallest.text());
    }
    // A side equal to the limit passes: 8192 is accepted and 8193 is not.
    if (width > kLongestSide || height > kLongestSide) {
        throw HostError("the size " + text() + " has a side above " + std::to_string(kLongestSide));
    }
}

void SurfaceSize::checkDrawable(SurfaceSize largest) const {
    if (width > largest.width || height > largest.height) {
        throw HostError("the size " + text() + " is more than the renderer can draw, " + largest.text());
    }
}

}  // namespace vemo
