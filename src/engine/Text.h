#pragma once

#include <algorithm>
#include <string_view>

namespace engine {

// Returns the text up to the separator, or all of it, and takes that and the separator off the front.
inline std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), taken.size() + 1));
    return taken;
}

}  // namespace engine
