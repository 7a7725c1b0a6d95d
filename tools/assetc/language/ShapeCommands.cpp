// The commands that put shapes and pictures on the canvas.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assetc/SourceError.h"
#include "assetc/language/Commands.h"
#include "assetc/picture/Noise.h"
#include "assetc/picture/Transforms.h"

namespace assetc {
namespace {

struct Point {
    double x = 0;
    double y = 0;
};

// Pixel 3 covers the span from 3 to 4, so shapes are tested at 3.5.
Point centreOf(int x, int y) {
    return {x + 0.5, y + 0.5};
}

bool everywhere(int, int) {
    return true;
}

// `points` must not be empty. The added 1 takes in the last, partly covered column and row: from
// 1.5 to 3.5 the box starts at 1 and is 3 wide, so it reaches 4.
Box boxAround(const std::vector<Point>& points, double margin) {
    const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Point::y);
    const int x = Value(left.x - margin).whole();
    const int y = Value(top.y - margin).whole();
    return {x, y, Value(right.x + margin - x + 1).whole(), Value(bottom.y + margin - y + 1).whole()};
}

// The pairs of arguments before the colour.
std::vector<Point> pointsOf(const Call& call) {
    // The colour makes the count odd: five arguments are two points and a colour.
    if (call.count() % 2 == 0) throw Fault("expected pairs of X and Y, and then a colour");
    std::vector<Point> points;
    for (std::size_t i = 0; i + 1 < call.count(); i += 2)
        points.push_back({call.number(i), call.number(i + 1)});
    return points;
}

bool inRoundedBox(const Box& box, double radius, double inset, Point point) {
    const double halfWidth = box.width / 2.0 - inset;
    const double halfHeight = box.height / 2.0 - inset;
    // The radius shrinks with the inset, so the inner and outer corners share a centre, and it is
    // capped at half the shorter side. An inset beyond half the box makes a half size negative,
    // and then no point is inside.
    radius = std::max(std::min({radius - inset, halfWidth, halfHeight}), 0.0);
    // How far the point lies beyond the straight part of each side; only where both are positive
    // does the corner's arc decide. In a 10 by 10 box of radius 3, pixel 0, 0 gives 2.5 and 2.5, a
    // distance of 3.54, and is outside. Pixel 1, 0 gives 1.5 and 2.5, or 2.92, and is inside.
    const double dx = std::abs(point.x - box.x - box.width / 2.0) - halfWidth + radius;
    const double dy = std::abs(point.y - box.y - box.height / 2.0) - halfHeight + radius;
    return std::hypot(std::max(dx, 0.0), std::max(dy, 0.0)) <= radius;
}

void rect(const Call& call) {
    const Box box = call.box(0);
    const double radius = call.option("round", 0);
    const double thickness = call.option("thick", 0);
    call.fill(box, [&](int x, int y) {
        // Without the test for a thickness above 0, the inner box would equal the outer one and
        // nothing would be drawn.
        const bool hollow = thickness > 0 && inRoundedBox(box, radius, thickness, centreOf(x, y));
        return !hollow && inRoundedBox(box, radius, 0, centreOf(x, y));
    });
}

void fillOval(const Call& call, Point centre, Point radii) {
    const double thickness = call.option("thick", 0);
    const double from = call.option("from", 0);
    // Without `to` the sweep is a full turn.
    const double sweep = call.option("to", from + 360) - from;
    call.fill(boxAround({centre}, std::max(radii.x, radii.y)), [&](int x, int y) {
        const double dx = x + 0.5 - centre.x;
        const double dy = y + 0.5 - centre.y;
        const auto within = [&](double inset) {
            // Once the inset reaches the smaller radius there is no inner oval, so a thick ring is
            // simply full. The test also keeps the divisors below positive.
            return std::min(radii.x, radii.y) > inset &&
                   std::hypot(dx / (radii.x - inset), dy / (radii.y - inset)) <= 1;
        };
        // Degrees from `from`, brought into the range from 0 up to 360 below. An arc across 0 is
        // written as 350 to 370: a direction of 5 gives -345, which wraps to 15 and lies within
        // the sweep of 20.
        const double turn = std::atan2(dy, dx) * 180 / std::numbers::pi - from;
        return within(0) && !(thickness > 0 && within(thickness)) &&
               turn - 360 * std::floor(turn / 360) <= sweep;
    });
}

void circle(const Call& call) {
    fillOval(call, {call.number(0), call.number(1)}, {call.number(2), call.number(2)});
}

void ellipse(const Call& call) {
    fillOval(call, {call.number(0), call.number(1)}, {call.number(2), call.number(3)});
}

// Counts the edges to the right of the pixel's centre; an odd number means inside. Where a shape
// overlaps itself the count can be even, which leaves a hole.
void polygon(const Call& call) {
    const std::vector<Point> corners = pointsOf(call);
    call.fill(boxAround(corners, 0), [&](int x, int y) {
        const Point point = centreOf(x, y);
        bool inside = false;
        // Starting from the last corner closes the outline.
        Point a = corners.back();
        for (const Point b : corners) {
            // Counting a corner level with the point as not below it gives it to just one of two
            // edges passing through. It also rules out level edges, so the division is never by
            // zero.
            const bool spans = (a.y > point.y) != (b.y > point.y);
            if (spans && point.x < std::lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y))) inside = !inside;
            a = b;
        }
        return inside;
    });
}

// One pixel for each step along the longer axis, so that a thin line has no doubled corners.
bool onThinSegment(Point a, Point b, Point point) {
    // Swaps the axes of a steep segment, so that the rest can step along X. The swapped segment is
    // not steep, so this recurses only once.
    if (std::abs(b.y - a.y) > std::abs(b.x - a.x))
        return onThinSegment({a.y, a.x}, {b.y, b.x}, {point.y, point.x});
    if (point.x < std::min(a.x, b.x) || point.x > std::max(a.x, b.x)) return false;
    // Equal X means a single point here, as steep segments are gone; 0 avoids dividing 0 by 0.
    const double fraction = a.x == b.x ? 0 : (point.x - a.x) / (b.x - a.x);
    return std::floor(std::lerp(a.y, b.y, fraction)) == std::floor(point.y);
}

double distanceToSegment(Point a, Point b, Point point) {
    const Point run{b.x - a.x, b.y - a.y};
    // At least 1, so that two equal points do not divide by zero. Longer runs are unaffected,
    // since `line` places its points whole steps apart.
    const double squared = std::max(run.x * run.x + run.y * run.y, 1.0);
    // The clamp holds the nearest point on the segment, which gives thick lines round ends and
    // joins.
    const double along = std::clamp(((point.x - a.x) * run.x + (point.y - a.y) * run.y) / squared, 0.0, 1.0);
    return std::hypot(point.x - a.x - along * run.x, point.y - a.y - along * run.y);
}

void line(const Call& call) {
    const double thickness = call.option("thick", 1);
    // A line of even thickness runs between pixels, any other through them.
    const double offset = std::fmod(thickness, 2) == 0 ? 0 : 0.5;
    std::vector<Point> points = pointsOf(call);
    // With thickness 2 at Y 5 the line lies on the edge at 5 and covers rows 4 and 5. With
    // thickness 3 it runs through 5.5 and covers rows 4 to 6.
    for (Point& point : points) point = {Value(point.x).whole() + offset, Value(point.y).whole() + offset};
    call.fill(boxAround(points, thickness), [&](int x, int y) {
        const auto covers = [&](Point a, Point b) {
            return thickness <= 1 ? onThinSegment(a, b, centreOf(x, y))
                                  : distanceToSegment(a, b, centreOf(x, y)) <= thickness / 2;
        };
        // Tests each pair of neighbouring points as a segment and stops at the first that covers
        // the pixel. A single point has no pair and draws nothing.
        return std::ranges::adjacent_find(points, covers) != points.end();
    });
}

void scatter(const Call& call) {
    const Box box = call.box(0);
    const Value thing = call[5];
    const int seed = call.option("seed").value_or(0).whole();
    for (int i = 0; i < call.whole(4); ++i) {
        // The axis number keeps the draws for X, Y and the choice of item apart. The count does
        // not enter into them.
        const auto pick = [&](int range, int axis) {
            return static_cast<int>(hashed(i, axis, seed) * range);
        };
        const Value chosen =
            thing.isList() ? thing.list()[pick(static_cast<int>(thing.list().size()), 2)] : thing;
        // A plain colour becomes a picture of one pixel, so both kinds go through `stamp`.
        call.stamp(chosen.isPicture() ? chosen.picture() : Picture(1, 1, chosen.colour()),
                   box.x + pick(box.width, 0), box.y + pick(box.height, 1));
    }
}

void panel(const Call& call) {
    // The picture is argument 0, so the box begins at 1 and the border follows at 5.
    const Box box = call.box(1);
    call.stamp(nineSliced(call[0].picture(), box.width, box.height, call.whole(5)), box.x, box.y);
}

void text(const Call& call) {
    const Font& font = call.interpreter.font(call.option("font").value_or(std::string("regular")).text());
    call.stamp(font.render(call[2].text(), call[3].colour()), call.whole(0), call.whole(1));
}

// The order in the second column is the order of the indexes that the functions read, so moving an
// argument means changing both.
constexpr Command kCommands[] = {
    {"fill", "COLOUR", "brush", [](const Call& call) { call.fill(call.wholeCanvas(), everywhere); }},
    {"pixel", "X Y COLOUR", "brush",
     [](const Call& call) {
         call.fill({call.whole(0), call.whole(1), 1, 1}, everywhere);
     }},
    {"rect", "X Y WIDTH HEIGHT COLOUR", "brush round thick", rect},
    {"circle", "CX CY RADIUS COLOUR", "brush thick from to", circle},
    {"ellipse", "CX CY RX RY COLOUR", "brush thick from to", ellipse},
    {"poly", "X Y X Y X Y ... COLOUR", "brush", polygon},
    {"line", "X Y X Y ... COLOUR", "brush thick", line},
    {"stamp", "PICTURE [X] [Y]", "brush centre",
     [](const Call& call) { call.stamp(call[0].picture(), call.whole(1), call.whole(2)); }},
    {"scatter", "X Y WIDTH HEIGHT COUNT WHAT", "brush centre seed", scatter},
    {"panel", "PICTURE X Y WIDTH HEIGHT BORDER", "brush", panel},
    {"text", "X Y TEXT COLOUR", "brush centre font", text},
};

}  // namespace

// The span views a static table, so it stays valid for the whole run.
std::span<const Command> shapeCommands() {
    return kCommands;
}

}  // namespace assetc
