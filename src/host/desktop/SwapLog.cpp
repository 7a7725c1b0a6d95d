#include "host/desktop/SwapLog.h"

#include <chrono>
#include <cstdlib>

namespace vemo {

namespace {

std::FILE* openNamedFile() {
    const char* name = std::getenv("TUMBLEVEMO_SWAP_LOG");
    return name && *name ? std::fopen(name, "w") : nullptr;
}

}  // namespace

SwapLog::SwapLog() : file_(openNamedFile(), &std::fclose) {}

void SwapLog::swapped() {
    if (!file_) return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(file_.get(), "%lld\n",
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
    // Read while the game runs.
    std::fflush(file_.get());
}

}  // namespace vemo
