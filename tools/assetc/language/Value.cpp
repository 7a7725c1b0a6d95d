/*
 * Checks numbers and pictures when a value is made, so that code which receives one need not
 * repeat the checks, and converts values when they are read.
 */
#include "assetc/language/Value.h"

#include <cmath>
#include <sstream>

#include "assetc/SourceError.h"

namespace assetc {

Value::Value(double number) : content_(number) {
    constexpr double kLargest = 1e9;  // so that every number fits an int
    // Written as a negation because every comparison with NaN is false, so NaN fails here as well.
    if (!(std::abs(number) <= kLargest)) throw Fault("the result is too large or not a number");
}

Value::Value(Picture picture) {
    if (picture.empty()) throw Fault("the picture has no size: give one, or begin with a grid or a stamp");
    content_ = std::make_shared<const Picture>(std::move(picture));
}

int Value::whole() const {
    constexpr double kRoundingSlack = 1e-9;  // 10 * sin(30) is 5, not 4
    // Rounds towards minus infinity, not zero: -0.5 becomes -1.
    return static_cast<int>(std::floor(number() + kRoundingSlack));
}

std::string Value::text() const {
    if (isText()) return std::get<std::string>(content_);
    std::ostringstream stream;
    stream << as<double>("a text");
    return stream.str();
}

Ramp Value::ramp() const {
    if (!isList()) return {as<Colour>("a colour or a ramp")};
    Ramp ramp;
    for (const Value& shade : list()) ramp.push_back(shade.colour());
    return ramp;
}

void Value::failExpecting(const char* wanted) const {
    // The order must match the alternatives of `content_`, whose index picks the text.
    constexpr const char* kKinds[] = {"a number", "a colour", "a text", "a list", "a picture"};
    throw Fault(std::string("expected ") + wanted + " but found " + kKinds[content_.index()]);
}

}  // namespace assetc
