#pragma once

#include <span>
#include <string_view>

#include "fuzz/Bench.h"

namespace vemo::fuzz {

// Hands any bytes at all to one of the game's readers, and uses whatever was read.
struct Target {
    std::string_view name;
    void (*run)(Bench&, std::string_view file);
    bool readsLines = true;
};

std::span<const Target> targets();
// Throws a HostError for an unknown name.
const Target& targetNamed(std::string_view name);

}  // namespace vemo::fuzz
