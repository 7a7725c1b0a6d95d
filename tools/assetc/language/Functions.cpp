/*
 * Holds the functions built into the language as a table from name to argument limits and code.
 * `callBuiltIn` finds the entry, checks the number of arguments and only then calls it, so an
 * entry may index its required arguments without a check. Their types are left to the accessors of
 * `Value`. `Interpreter::call` turns to this table only after the functions that sources define,
 * so a source can replace an entry by defining the same name.
 */
#include "assetc/language/Functions.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "assetc/SourceError.h"
#include "assetc/picture/Noise.h"
#include "assetc/picture/Transforms.h"

namespace assetc {
namespace {

// Angles in expressions are in degrees: multiply by this on the way into the standard functions,
// divide on the way out.
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// Borrows the interpreter and the values for the length of one call. Indexing is unchecked, so an
// optional argument must be read through `whole` or after asking `has`.
struct Arguments {
    Interpreter& interpreter;
    const Value::List& values;

    const Value& operator[](std::size_t index) const { return values[index]; }
    bool has(std::size_t index) const { return index < values.size(); }
    double number(std::size_t index) const { return values[index].number(); }
    // 0 for an argument that was left out.
    int whole(std::size_t index) const { return has(index) ? values[index].whole() : 0; }
    const Picture& picture() const { return values[0].picture(); }
    Cell cell() const { return cellAt(number(0), number(1), whole(2), whole(3)); }
};

using Args = const Arguments&;

// Both limits are inclusive. `call` is a plain function pointer, so an entry cannot capture
// anything and gets all its state through `Arguments`.
struct Function {
    std::size_t fewest;
    std::size_t most;
    Value (*call)(Args);
};

// Applies a change to a colour, or to every colour of a ramp or picture.
template <typename Change>
Value changeColours(const Value& value, Change change) {
    // The result has the same form as the input: a picture of equal size, a list of equal length
    // and order, or one colour. Pixels that are not visible become `kClear` without reaching
    // `change`, so no change can make them appear.
    if (value.isPicture()) {
        const Picture& source = value.picture();
        return Picture::generate(source.width(), source.height(), [&](int x, int y) {
            return source.at(x, y).visible() ? change(source.at(x, y)) : kClear;
        });
    }
    if (!value.isList()) return change(value.colour());
    Value::List shades;
    for (const Colour shade : value.ramp()) shades.emplace_back(change(shade));
    return shades;
}

Value mixColours(Args a) {
    return changeColours(a[0], [&](Colour colour) { return mix(colour, a[1].colour(), a.number(2)); });
}

Value fadeColours(Args a) {
    return changeColours(a[0], [&](Colour colour) { return faded(colour, a.number(1)); });
}

// A channel of 255 in the second colour leaves the first as it is, and 0 makes it 0; 200 times 128
// gives 25600 / 255 = 100. Alpha comes from the first colour alone.
Value multiplyColours(Args a) {
    const Colour by = a[1].colour();
    const auto times = [](int one, int other) { return static_cast<std::uint8_t>(one * other / 255); };
    return changeColours(a[0], [&](Colour c) {
        return Colour{times(c.r, by.r), times(c.g, by.g), times(c.b, by.b), c.a};
    });
}

// Adding a half before `whole` rounds to the nearest size: a width of 5 scaled by 1.5 is 7.5, and
// becomes 8. Without a third argument the one factor serves both directions.
Value scalePicture(Args a) {
    const auto scaled = [](int size, double factor) { return Value(size * factor + 0.5).whole(); };
    return resized(a.picture(), scaled(a.picture().width(), a.number(1)),
                   scaled(a.picture().height(), a.number(a.has(2) ? 2 : 1)));
}

Value renderText(Args a) {
    return a.interpreter.font(a.has(2) ? a[2].text() : "regular").render(a[0].text(), a[1].colour());
}

// Coordinates count from the canvas origin, as the drawing commands do: with the origin at 10, 4,
// `get(2, 3)` reads pixel 12, 7.
Value canvasPixel(Args a) {
    const Canvas& canvas = a.interpreter.canvas();
    return canvas.picture.at(canvas.originX + a.whole(0), canvas.originY + a.whole(1));
}

// Text that is long enough already stays whole, as a negative difference is raised to 0. `ssize`
// keeps the subtraction signed; `pad("7", 3)` gives `007`.
Value zeroPadded(Args a) {
    const std::string digits = a[0].text();
    return std::string(std::max<std::ptrdiff_t>(a.whole(1) - std::ssize(digits), 0), '0') + digits;
}

// Each entry gives the fewest and most arguments, then the code. `clamp` applies the upper limit
// last, so that one wins when the limits cross: `clamp(5, 8, 3)` is 3. `sqrt` treats negative
// input as 0. `round` sends halves upwards, so -2.5 becomes -2. `angle` takes X before Y, the
// reverse of `atan2`, so `angle(0, 1)` is 90.
const std::unordered_map<std::string, Function> kFunctions = {
    {"abs", {1, 1, [](Args a) -> Value { return std::abs(a.number(0)); }}},
    {"floor", {1, 1, [](Args a) -> Value { return a.whole(0); }}},
    {"round", {1, 1, [](Args a) -> Value { return std::floor(a.number(0) + 0.5); }}},
    {"sqrt", {1, 1, [](Args a) -> Value { return std::sqrt(std::max(a.number(0), 0.0)); }}},
    {"pow", {2, 2, [](Args a) -> Value { return std::pow(a.number(0), a.number(1)); }}},
    {"min", {2, 2, [](Args a) -> Value { return std::min(a.number(0), a.number(1)); }}},
    {"max", {2, 2, [](Args a) -> Value { return std::max(a.number(0), a.number(1)); }}},
    {"clamp",
     {3, 3, [](Args a) -> Value { return std::min(std::max(a.number(0), a.number(1)), a.number(2)); }}},
    {"lerp", {3, 3, [](Args a) -> Value { return std::lerp(a.number(0), a.number(1), a.number(2)); }}},
    {"sin", {1, 1, [](Args a) -> Value { return std::sin(a.number(0) * kRadiansPerDegree); }}},
    {"cos", {1, 1, [](Args a) -> Value { return std::cos(a.number(0) * kRadiansPerDegree); }}},
    {"hypot", {2, 2, [](Args a) -> Value { return std::hypot(a.number(0), a.number(1)); }}},
    {"angle",
     {2, 2, [](Args a) -> Value { return std::atan2(a.number(1), a.number(0)) / kRadiansPerDegree; }}},

    {"rand", {1, 3, [](Args a) -> Value { return hashed(a.whole(0), a.whole(1), a.whole(2)); }}},
    {"noise",
     {2, 4, [](Args a) -> Value { return smoothNoise(a.number(0), a.number(1), a.whole(2), a.whole(3)); }}},
    {"cell", {2, 4, [](Args a) -> Value { return a.cell().value; }}},
    {"celledge", {2, 4, [](Args a) -> Value { return a.cell().edge; }}},
    {"celllight", {2, 4, [](Args a) -> Value { return a.cell().light; }}},
    {"bayer", {2, 2, [](Args a) -> Value { return ditherThreshold(a.whole(0), a.whole(1)); }}},

    {"count", {1, 1, [](Args a) -> Value { return static_cast<double>(a[0].list().size()); }}},
    {"pad", {2, 2, zeroPadded}},
    {"mix", {3, 3, mixColours}},
    {"alpha", {2, 2, fadeColours}},
    {"multiply", {2, 2, multiplyColours}},
    {"get", {2, 2, canvasPixel}},

    {"frame", {1, 1, [](Args a) -> Value { return a.interpreter.frame(a[0].text()); }}},
    {"text", {2, 3, renderText}},
    {"width", {1, 1, [](Args a) -> Value { return a.picture().width(); }}},
    {"height", {1, 1, [](Args a) -> Value { return a.picture().height(); }}},
    {"sample", {3, 3, [](Args a) -> Value { return a.picture().at(a.whole(1), a.whole(2)); }}},
    {"flipx", {1, 1, [](Args a) -> Value { return flippedX(a.picture()); }}},
    {"flipy", {1, 1, [](Args a) -> Value { return flippedY(a.picture()); }}},
    {"rotate", {2, 2, [](Args a) -> Value { return rotated(a.picture(), a.number(1)); }}},
    {"scale", {2, 3, scalePicture}},
    {"resize", {3, 3, [](Args a) -> Value { return resized(a.picture(), a.whole(1), a.whole(2)); }}},
    {"crop",
     {5, 5,
      [](Args a) -> Value {
          return cropped(a.picture(), {a.whole(1), a.whole(2), a.whole(3), a.whole(4)});
      }}},
    {"tint", {2, 2, [](Args a) -> Value { return silhouette(a.picture(), a[1].colour()); }}},
};

}  // namespace

Value callBuiltIn(Interpreter& interpreter, const std::string& name, const Value::List& arguments) {
    const auto found = kFunctions.find(name);
    if (found == kFunctions.end()) throw Fault("there is no function '" + name + "'");
    const Function& function = found->second;
    // The entries rely on this check, so the limits in the table must match the indexes they read.
    if (arguments.size() < function.fewest || arguments.size() > function.most) {
        throw Fault("'" + name + "' cannot take " + std::to_string(arguments.size()) + " arguments");
    }
    return function.call({interpreter, arguments});
}

}  // namespace assetc
