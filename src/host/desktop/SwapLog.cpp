/*
 * Writes one line for each swap to the file that the environment names, and does nothing when
 * there is none.
 */
#include "host/desktop/SwapLog.h"

#include <chrono>
#include <cstdlib>

namespace vemo {

namespace {

std::FILE* openNamedFile() {
    const char* name = std::getenv("TUMBLEVEMO_SWAP_LOG");
    // An existing file is emptied. A file that cannot be opened gives null too, which turns the
    // log off.
    return name && *name ? std::fopen(name, "w") : nullptr;
}

}  // namespace

SwapLog::SwapLog() : file_(openNamedFile(), &std::fclose) {}

void SwapLog::swapped(std::chrono::steady_clock::time_point started) {
    if (!file_) return;
    const auto now = std::chrono::steady_clock::now();
    const auto microseconds = [](auto duration) {
        // The cast fits %lld, whatever type the clock counts in.
        return static_cast<long long>(
            std::chrono::duration_cast<std::chrono::microseconds>(duration).count());
    };
    std::fprintf(file_.get(), "%lld %lld\n", microseconds(now.time_since_epoch()),
                 microseconds(now - started));
    // Read while the game runs.
    std::fflush(file_.get());
}

}  // namespace vemo
