#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/Geometry.h"

namespace vemo {

// What a field of the state or a key of the store holds. The first alternative is "absent".
using Value = std::variant<std::monostate, bool, int, std::string, engine::Point, std::vector<std::string>>;
using Fields = std::vector<std::pair<std::string, Value>>;

// On one line.
std::string toJson(const Value& value);
std::string toJson(const Fields& object);

}  // namespace vemo
