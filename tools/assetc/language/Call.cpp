/*
 * Carries out the drawing that commands ask for, turning positions relative to the canvas's origin
 * into positions in its picture. A fill is a paint with a test, and both paint and stamp end in a
 * brush built from the statement's options. Options are evaluated at each request, so commands
 * read them once before looping over pixels.
 */
#include "assetc/language/Call.h"

namespace assetc {

std::optional<Value> Call::option(const std::string& name) const {
    const auto found = statement.options.find(name);
    if (found == statement.options.end()) return std::nullopt;
    return found->second(interpreter);
}

double Call::option(const std::string& name, double fallback) const {
    return option(name).value_or(fallback).number();
}

Brush Call::brush() const {
    Brush brush{flag("inside"), flag("behind"),      flag("erase"),
                flag("wrap"),   option("dither", 1), option("alpha", 1)};
    if (const auto colours = option("over")) brush.over = colours->ramp();
    return brush;
}

Box Call::wholeCanvas() const {
    // With an origin at 8, a canvas 16 wide spans -8 to 7.
    return {-canvas().originX, -canvas().originY, canvas().picture.width(), canvas().picture.height()};
}

void Call::paint(const Box& box, const std::function<Colour(int, int)>& colourAt) const {
    if (box.width < 1 || box.height < 1) return;
    const Picture painted = Picture::generate(box.width, box.height,
                                              [&](int x, int y) { return colourAt(box.x + x, box.y + y); });
    brush().stamp(canvas().picture, painted, canvas().originX + box.x, canvas().originY + box.y);
}

void Call::fill(const Box& box, const std::function<bool(int, int)>& covers) const {
    // Evaluated once, not per pixel. A tiled picture is looked up by canvas position, so its
    // pattern lines up with the origin and not with the box.
    const Value filling = (*this)[count() - 1];
    paint(box, [&](int x, int y) {
        if (!covers(x, y)) return kClear;
        return filling.isPicture() ? filling.picture().tiledAt(x, y) : filling.colour();
    });
}

void Call::stamp(const Picture& picture, int x, int y) const {
    if (flag("centre")) {
        x -= picture.width() / 2;
        y -= picture.height() / 2;
    }
    // A picture 10 wide at x 3 asks for 16, which leaves 3 on either side. The origin is read only
    // after this call.
    interpreter.fitCanvas(picture.width() + 2 * x, picture.height() + 2 * y);
    brush().stamp(canvas().picture, picture, canvas().originX + x, canvas().originY + y);
}

}  // namespace assetc
