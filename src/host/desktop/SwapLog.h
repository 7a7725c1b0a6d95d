#pragma once

#include <cstdio>
#include <memory>

namespace vemo {

// With TUMBLEVEMO_SWAP_LOG naming a file, the time of every swap of the window goes there, one a line in
// microseconds of a steady clock, so that a script outside can count the frames that the player saw.
class SwapLog {
public:
    SwapLog();

    void swapped();

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
};

}  // namespace vemo
