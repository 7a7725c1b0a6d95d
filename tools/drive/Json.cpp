/*
 * Turns values of the game's state into JSON text. std::visit picks the Writer overload for the
 * alternative that a Value holds, and lists and objects are both put together by joined().
 */
#include "drive/Json.h"

#include <charconv>
#include <cstdio>

namespace vemo {

namespace {

template <class Range, class ToText>
std::string joined(const Range& items, ToText toText) {
    std::string text;
    // Empty text marks the first item. That works because no item is written as nothing: even an
    // empty string gives two quotes.
    for (const auto& item : items) text += (text.empty() ? "" : ", ") + toText(item);
    return text;
}

// The fewest digits that give the same float back.
std::string shortest(float number) {
    // The shortest form of a float fits well into 32 characters, so the error code is not looked
    // at.
    char digits[32];
    return {digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr};
}

// Unsigned, so that the bytes of UTF-8 text from 0x80 up pass unchanged. As negative chars they
// would fall below the blank and be escaped.
std::string escaped(unsigned char character) {
    if (character == '"' || character == '\\') return {'\\', static_cast<char>(character)};
    if (character >= ' ') return {static_cast<char>(character)};
    char code[8];
    std::snprintf(code, sizeof code, "\\u%04x", character);
    return code;
}

struct Writer {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    std::string operator()(int number) const { return std::to_string(number); }
    std::string operator()(engine::Point point) const {
        return '[' + shortest(point.x) + ", " + shortest(point.y) + ']';
    }
    std::string operator()(const std::string& text) const {
        std::string quoted(1, '"');
        for (const char character : text) quoted += escaped(character);
        return quoted + '"';
    }
    std::string operator()(const std::vector<std::string>& texts) const {
        return '[' + joined(texts, *this) + ']';
    }
};

}  // namespace

std::string toJson(const Value& value) {
    return std::visit(Writer{}, value);
}

std::string toJson(const Fields& object) {
    // The key is quoted and escaped like any text: "stars" with 3 gives "stars": 3.
    const auto member = [](const auto& field) { return Writer{}(field.first) + ": " + toJson(field.second); };
    return '{' + joined(object, member) + '}';
}

}  // namespace vemo
