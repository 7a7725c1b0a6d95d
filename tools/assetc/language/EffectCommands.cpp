// The commands that shade, and those that rework what is on the canvas.

#include <algorithm>
#include <cmath>

#include "assetc/language/Commands.h"

namespace assetc {
namespace {

double softnessOf(const Call& call) {
    constexpr double kDefaultSoftness = 0.3;
    return call.option("soft", kDefaultSoftness);
}

// Tells whether the canvas has something at a position, looking round the sides if the brush wraps.
auto drawnTest(const Call& call) {
    // The canvas is held by reference and its picture looked up at each test, while the wrap flag
    // is read just once. Positions come in relative to the origin.
    return [&canvas = call.canvas(), wrap = call.flag("wrap")](int x, int y) {
        const Picture& picture = canvas.picture;
        x += canvas.originX;
        y += canvas.originY;
        // A band that tiles sideways also goes on above and below its picture.
        if (wrap) return picture.tiledAt(x, std::clamp(y, 0, picture.height() - 1)).visible();
        return picture.at(x, y).visible();
    };
}

template <typename Change>
void replacePixels(const Call& call, Change change) {
    // The new picture is complete before it replaces the old one, so a change may read any old
    // pixel. Positions here count from the picture's corner, not from the origin, and no brush is
    // involved.
    Picture& picture = call.canvas().picture;
    picture = Picture::generate(picture.width(), picture.height(),
                                [&](int x, int y) { return change(x, y, picture.at(x, y)); });
}

void outline(const Call& call) {
    const auto drawn = drawnTest(call);
    const bool corners = call.flag("corners");
    call.fill(call.wholeCanvas(), [&](int x, int y) {
        const bool beside = drawn(x - 1, y) || drawn(x + 1, y) || drawn(x, y - 1) || drawn(x, y + 1);
        const bool diagonal =
            drawn(x - 1, y - 1) || drawn(x + 1, y - 1) || drawn(x - 1, y + 1) || drawn(x + 1, y + 1);
        // Only empty pixels qualify, so the outline lies around the shape and leaves its own
        // pixels alone.
        return !drawn(x, y) && (beside || (corners && diagonal));
    });
}

void shadow(const Call& call) {
    const auto drawn = drawnTest(call);
    const int dx = call.whole(0);
    const int dy = call.whole(1);
    // Looks back along the offset: with DX 2 and DY 1, the empty pixel (5, 5) is filled if (3, 4)
    // is drawn, so the shadow falls to the lower right.
    call.fill(call.wholeCanvas(), [&](int x, int y) { return !drawn(x, y) && drawn(x - dx, y - dy); });
}

void edge(const Call& call) {
    const auto drawn = drawnTest(call);
    const int dx = call.whole(0);
    const int dy = call.whole(1);
    // The counterpart of a shadow, inside the shape: DX 0 and DY -1 pick the drawn pixels that
    // have nothing drawn just above them.
    call.fill(call.wholeCanvas(), [&](int x, int y) { return drawn(x, y) && !drawn(x + dx, y + dy); });
}

void rim(const Call& call) {
    const auto drawn = drawnTest(call);
    const Colour light = call[0].colour();
    const Colour dark = call[1].colour();
    const int depth = call.option("thick").value_or(1).whole();
    call.paint(call.wholeCanvas(), [&](int x, int y) {
        if (!drawn(x, y)) return kClear;
        // The nearest gap decides, and at equal distance the order of the tests does. A top left
        // corner is light because up comes before left, and a bottom right one is dark because
        // down comes before right. Pixels with no gap within the depth stay clear.
        for (int step = 1; step <= depth; ++step) {
            if (!drawn(x, y - step)) return light;
            if (!drawn(x, y + step) || !drawn(x - step, y)) return dark;
            if (!drawn(x + step, y)) return light;
        }
        return kClear;
    });
}

void sphere(const Call& call) {
    constexpr double kLight[] = {0.52, -0.58, 0.63};  // towards the top right and the viewer
    const double centreX = call.number(0);
    const double centreY = call.number(1);
    const double radius = call.number(2);
    const Ramp ramp = call[3].ramp();
    const double softness = softnessOf(call);
    // The radius divides below, so nothing is drawn without a positive one.
    if (radius <= 0) return;
    call.paint(call.wholeCanvas(), [&](int x, int y) {
        // Measures from the pixel's centre in units of the radius. On a unit sphere the three
        // squares add up to 1, so what is left is the squared height towards the viewer, and it is
        // negative outside the disc.
        const double dx = (x + 0.5 - centreX) / radius;
        const double dy = (y + 0.5 - centreY) / radius;
        const double depthSquared = 1 - dx * dx - dy * dy;
        if (depthSquared < 0) return kClear;
        const double facing = dx * kLight[0] + dy * kLight[1] + std::sqrt(depthSquared) * kLight[2];
        // Moves the range from about -1 to 1 into 0 to 1. Squaring then deepens the shaded side: a
        // point at right angles to the light has 0.5 here and a level of 0.23.
        const double lit = (facing + 1) / 2;
        return shadeOf(ramp, lit * lit * 0.92, softness, x, y);
    });
}

void gradient(const Call& call) {
    const Box box = call.box(0);
    const Ramp ramp = call[4].ramp();
    const double softness = softnessOf(call);
    const bool across = call.flag("across");
    call.paint(box, [&](int x, int y) {
        // Half a pixel is added to sample the centres, so a box 4 high gives 0.125, 0.375, 0.625
        // and 0.875. An empty box cannot divide by zero, because paint returns before asking for a
        // colour.
        const double level = across ? (x + 0.5 - box.x) / box.width : (y + 0.5 - box.y) / box.height;
        return shadeOf(ramp, level, softness, x, y);
    });
}

// Paints the canvas with what `toColour` makes of the last argument, evaluated anew for every pixel.
template <typename ToColour>
void paintFormula(const Call& call, ToColour toColour) {
    const auto drawn = drawnTest(call);
    const bool onlyDrawn = call.flag("inside");
    call.interpreter.inScope([&] {
        call.paint(call.wholeCanvas(), [&](int x, int y) {
            if (onlyDrawn && !drawn(x, y)) return kClear;
            // Both must be set before the argument is evaluated below, since indexing the call
            // runs the expression again each time. They are relative to the origin, so they can be
            // negative.
            call.interpreter.define("x", x);
            call.interpreter.define("y", y);
            return toColour(call[call.count() - 1], x, y);
        });
    });
}

void paint(const Call& call) {
    paintFormula(call, [](const Value& value, int, int) { return value.colour(); });
}

void shade(const Call& call) {
    // The ramp and the softness are evaluated once, outside the formula's scope; only the level is
    // worked out per pixel.
    const Ramp ramp = call[0].ramp();
    const double softness = softnessOf(call);
    paintFormula(call, [&](const Value& level, int x, int y) {
        return shadeOf(ramp, level.number(), softness, x, y);
    });
}

void recolour(const Call& call) {
    const Ramp from = call[0].ramp();
    const Ramp to = call[1].ramp();
    replacePixels(call, [&](int, int, Colour colour) {
        const std::size_t index = std::ranges::find(from, colour) - from.begin();
        // Colours pair up by their place in the ramps, and a colour not in the first is kept. If
        // the second ramp is shorter, its last colour serves for the rest: with 4 and 2 colours,
        // index 3 becomes 1.
        return index == from.size() ? colour : to[std::min(index, to.size() - 1)];
    });
}

void fade(const Call& call) {
    replacePixels(call,
                  [opacity = call.number(0)](int, int, Colour colour) { return faded(colour, opacity); });
}

void mask(const Call& call) {
    const Value shape = call[0];
    // replacePixels counts from the picture's corner, so the origin is added here. An X or Y left
    // out counts as 0.
    const int left = call.canvas().originX + call.whole(1);
    const int top = call.canvas().originY + call.whole(2);
    replacePixels(call, [&](int x, int y, Colour colour) {
        return faded(colour, shape.picture().at(x - left, y - top).a / 255.0);
    });
}

// Keeps the left half and copies it over the right: in a picture 8 wide, column 6 takes column 1.
// The middle column of an odd width stays as it is.
void mirror(const Call& call) {
    const Picture& picture = call.canvas().picture;
    replacePixels(call,
                  [&](int x, int y, Colour) { return picture.at(std::min(x, picture.width() - 1 - x), y); });
}

// The functions read their arguments by position, so the order of words in a usage must match
// them. The last four take no brush options because they rewrite pixels directly.
constexpr Command kCommands[] = {
    {"outline", "COLOUR", "brush corners", outline},
    {"shadow", "DX DY COLOUR", "brush", shadow},
    {"edge", "DX DY COLOUR", "brush", edge},
    {"rim", "LIGHT DARK", "brush thick", rim},
    {"sphere", "CX CY RADIUS RAMP", "brush soft", sphere},
    {"gradient", "X Y WIDTH HEIGHT RAMP", "brush soft across", gradient},
    {"paint", "COLOUR", "brush", paint},
    {"shade", "RAMP LEVEL", "brush soft", shade},
    {"recolour", "FROM TO", "", recolour},
    {"fade", "OPACITY", "", fade},
    {"mask", "PICTURE [X] [Y]", "", mask},
    {"mirror", "", "", mirror},
};

}  // namespace

std::span<const Command> effectCommands() {
    return kCommands;
}

}  // namespace assetc
