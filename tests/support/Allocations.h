#pragma once

#include <cstddef>
#include <functional>

namespace vemo {

// How often this thread takes memory from the heap while it does the work.
std::size_t allocationsDuring(const std::function<void()>& work);

}  // namespace vemo
