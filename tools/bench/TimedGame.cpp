/*
 * Times each frame by overriding the driver's runFrame() and adds the renderer's counts to the
 * same record. measure() empties that record, lets the given play run its frames, and hands the
 * record over, so frames run outside it are dropped by the next call.
 */
#include "bench/TimedGame.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/Renderer.h"

namespace vemo::bench {

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

namespace {

// Of every thread of the process, the driver's own included.
double processorMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

double percentileOf(std::vector<double> values, double share) {
    std::ranges::sort(values);
    // Five values and a share of 0.5 give rank 3, the middle one. An empty list or a share of 0
    // gives rank 0, and at() throws.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values.at(rank - 1);
}

TimedGame::TimedGame(const std::filesystem::path& assets, bool drawing)
    : Driver({.assetFolders = {assets}, .drawing = drawing}) {
    engine::renderer().setCountingFilled(true);
}

Frames TimedGame::measure(const std::function<void()>& play) {
    frames_ = {};
    play();
    return std::move(frames_);
}

void TimedGame::runFrame() {
    const double processorBefore = processorMilliseconds();
    // The base is named explicitly, as a plain runFrame() would call this override again without
    // end.
    frames_.milliseconds.push_back(millisecondsOf([this] { Driver::runFrame(); }));
    frames_.cpuMilliseconds.push_back(processorMilliseconds() - processorBefore);
    frames_.screensFilled.push_back(engine::renderer().surfacesFilled());
    frames_.mostDrawCalls = std::max(frames_.mostDrawCalls, engine::renderer().drawCalls());
}

}  // namespace vemo::bench
