#pragma once

#include <chrono>
#include <cstdio>
#include <memory>

namespace vemo {

// With TUMBLEVEMO_SWAP_LOG naming a file, the time of every swap of the window goes there, one a line in
// microseconds of a steady clock, so that a script outside can count the frames that the player saw; and
// beside it how long the frame took from its start to the end of its swap, which shows how near a frame
// that kept its time came to being late.
class SwapLog {
public:
    SwapLog();

    void swapped(std::chrono::steady_clock::time_point started);

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
};

}  // namespace vemo
