#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace vemo {

// One line of a text file: a key, then values that are taken in order. It refers to its reader's text.
class Line {
public:
    // No file has a use for a larger number, and none may reach the physics.
    static constexpr float kLargestNumber = 1e6f;

    explicit Line(std::string_view text);

    std::string_view text() const { return text_; }
    // At the very start of the line: leading blanks count.
    bool startsWith(std::string_view prefix) const { return text_.starts_with(prefix); }
    // The first word.
    std::string_view key() const { return key_; }

    // The next word; empty at the end of the line.
    std::string_view word();

    // Each takes the next word. One that is missing, does not begin with a number, is not finite or exceeds
    // kLargestNumber leaves the field as it was and gives false.
    bool read(float& field);
    bool read(int& field);           // a fraction is cut off
    bool read(std::uint8_t& field);  // the low 8 bits
    bool read(bool& field);          // a number other than 0
    bool read(std::string& field);
    bool read(Point& field) { return read(field.x, field.y); }
    bool read(Size& field) { return read(field.width, field.height); }

    // Several fields in order, up to the first that fails.
    template <class First, class Second, class... Rest>
    bool read(First& first, Second& second, Rest&... rest) {
        return read(first) && read(second, rest...);
    }

    // For the counts of our own lists, which reach no physics: the whole integer that the word begins with,
    // however large. One beyond the range of an int takes its nearer end.
    bool readAnySize(int& field);
    bool readAnySize(std::uint8_t& field);  // the low 8 bits
    template <class First, class Second, class... Rest>
    bool readAnySize(First& first, Second& second, Rest&... rest) {
        return readAnySize(first) && readAnySize(second, rest...);
    }

private:
    std::string_view text_;
    std::string_view rest_;
    std::string_view key_;
};

// Reads every text format of the game:
//
//     LineReader reader = LineReader::fromAsset(name);
//     while (std::optional<Line> line = reader.next()) ...
class LineReader {
public:
    static constexpr std::size_t kLongestLine = 2047;

    explicit LineReader(std::string text) : text_(std::move(text)) {}
    // A missing asset has no lines.
    static LineReader fromAsset(std::string_view name);

    // A line that is too long is cut, and is the last one.
    std::optional<Line> next() { return next(kLongestLine); }
    std::optional<Line> nextOfAnyLength() { return next(std::string::npos); }

    // The line that was too long, once there was one.
    struct Cut {
        std::size_t line;  // from 1
        std::size_t length;
        std::size_t linesAfter;  // which are not read
    };
    const std::optional<Cut>& cut() const { return cut_; }

private:
    std::optional<Line> next(std::size_t longest);

    std::string text_;
    std::size_t position_ = 0;
    std::size_t lines_ = 0;
    std::optional<Cut> cut_;
};

}  // namespace vemo
