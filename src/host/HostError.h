#pragma once

#include <stdexcept>

namespace vemo {

// Something that a host cannot go on after. Its text is one line for the person at the keyboard.
struct HostError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace vemo
