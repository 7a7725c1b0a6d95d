#pragma once

#include <string>
#include <string_view>

namespace vemo::fuzz {

// Changes a few numbers and lines of a text file. Playing a file takes long, and changing bytes blindly would
// spend most of that time on misspelt keys.
std::string mutateText(std::string_view text, unsigned seed);

}  // namespace vemo::fuzz
