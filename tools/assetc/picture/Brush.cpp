/*
 * Applies the brush's settings pixel by pixel: first the tests that can reject a pixel, then the
 * fading and mixing. A stamp is a plot for each pixel of the picture.
 */
#include "assetc/picture/Brush.h"

#include <algorithm>

namespace assetc {

void Brush::plot(Picture& canvas, int x, int y, Colour colour) const {
    // Only x wraps round; y is used as given.
    if (wrap) x = wrapped(x, canvas.width());
    const Colour present = canvas.at(x, y);
    if (!colour.visible() || ditherThreshold(x, y) > coverage) return;
    if (inside && !present.visible()) return;
    if (over && std::ranges::find(*over, present) == over->end()) return;

    colour = faded(colour, opacity);
    if (erase) {
        // The colour's alpha sets how much goes: 255 leaves nothing, 51 leaves 0.8 of what was
        // there.
        canvas.set(x, y, faded(present, 1 - colour.a / 255.0));
    } else {
        canvas.set(x, y, behind ? blend(present, colour) : blend(colour, present));
    }
}

void Brush::stamp(Picture& canvas, const Picture& picture, int left, int top) const {
    forEachPixel(picture.bounds(), [&](int x, int y) { plot(canvas, left + x, top + y, picture.at(x, y)); });
}

}  // namespace assetc
