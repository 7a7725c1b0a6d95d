/*
 * Splits a text asset into lines, and each line into words that are converted on request.
 * LineReader owns the text and moves a position through it; a Line holds views into that text and
 * uses up its remaining part with every read. A failed read still consumes its word, so the next
 * one goes on with the word after it.
 */
#include "core/LineReader.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <sstream>

#include "core/Assets.h"

namespace vemo {
namespace {

constexpr std::string_view kBlanks = " \t\r\v\f";

// The number that the word begins with.
template <class Number>
bool parse(std::string_view word, Number& field) {
    // std::from_chars takes a minus sign but no plus.
    if (word.starts_with('+')) word.remove_prefix(1);
    Number value{};
    // Conversion stops at the first character that does not fit, so "12px" gives 12, and "3.7"
    // read as an int gives 3.
    if (std::from_chars(word.data(), word.data() + word.size(), value).ec != std::errc()) return false;
    // NaN fails this comparison too, and so is refused like an infinity.
    const bool sensible = std::abs(static_cast<float>(value)) <= Line::kLargestNumber;
    if (sensible) field = value;
    return sensible;
}

}  // namespace

Line::Line(std::string_view text) : text_(text), rest_(text) {
    // Taking the key here makes the first read start at the second word.
    key_ = word();
}

std::string_view Line::word() {
    // With only blanks left the search gives npos, which has to be limited to the size before
    // removing.
    rest_.remove_prefix(std::min(rest_.size(), rest_.find_first_not_of(kBlanks)));
    const std::string_view next = rest_.substr(0, rest_.find_first_of(kBlanks));
    rest_.remove_prefix(next.size());
    return next;
}

bool Line::read(float& field) {
    return parse(word(), field);
}

bool Line::read(int& field) {
    return parse(word(), field);
}

bool Line::read(std::uint8_t& field) {
    // Starting from the old value means that a failed read writes the same value back. A 300 is
    // stored as 44.
    int value = field;
    const bool found = read(value);
    field = static_cast<std::uint8_t>(value);
    return found;
}

bool Line::readAnySize(int& field) {
    std::string_view next = word();
    if (next.starts_with('+')) next.remove_prefix(1);
    int value = 0;
    const std::errc error = std::from_chars(next.data(), next.data() + next.size(), value).ec;
    // Out of range still means that a number was there, so it is clamped and counts as read.
    if (error == std::errc::result_out_of_range) {
        value = next.starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    } else if (error != std::errc()) {
        return false;
    }
    field = value;
    return true;
}

bool Line::readAnySize(std::uint8_t& field) {
    int value = field;
    const bool found = readAnySize(value);
    field = static_cast<std::uint8_t>(value);
    return found;
}

bool Line::read(bool& field) {
    int value = field;
    const bool found = read(value);
    field = value != 0;
    return found;
}

bool Line::read(std::string& field) {
    const std::string_view next = word();
    if (!next.empty()) field = next;
    return !next.empty();
}

LineReader LineReader::fromAsset(std::string_view name) {
    std::stringstream stream;
    QB_GetFileData(name, stream);
    return LineReader(std::move(stream).str());
}

std::optional<Line> LineReader::next(std::size_t longest) {
    // A final newline therefore adds no empty line at the end.
    if (position_ >= text_.size()) return std::nullopt;
    const std::string_view rest = std::string_view(text_).substr(position_);
    const std::string_view line = rest.substr(0, rest.find('\n'));
    ++lines_;
    if (line.size() > longest) {
        const std::string_view after = rest.substr(std::min(rest.size(), line.size() + 1));
        // A last line without a newline counts as well: "b\nc" is two lines, "b\n" is one.
        const auto linesAfter = static_cast<std::size_t>(std::ranges::count(after, '\n')) +
                                (after.empty() || after.ends_with('\n') ? 0 : 1);
        cut_ = Cut{lines_, line.size(), linesAfter};
    }
    // Jumping to the end makes a cut line the last. Otherwise the step over the newline may pass
    // the end by one, which the test at the top allows for.
    position_ = line.size() > longest ? text_.size() : position_ + line.size() + 1;
    return Line(line.substr(0, longest));
}

}  // namespace vemo
