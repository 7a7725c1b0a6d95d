/*
 * Writes the bare pixels of each frame to a stream, or reads as many back and compares them.
 * Nothing in the stream marks where a frame starts, so both runs have to draw the same sizes in
 * the same order. Once a read falls short, the place is lost and no later frame is compared.
 */
#include "monkey/FrameStream.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>

#include "host/HostError.h"

namespace vemo {

FrameStream::FrameStream(const std::filesystem::path& file, Mode mode, std::ostream& report)
    : mode_(mode),
      file_(file, std::ios::binary | (mode == Mode::Write ? std::ios::out : std::ios::in)),
      report_(report) {
    if (!file_) throw HostError("cannot open " + file.string());
}

void FrameStream::take(const engine::Image& frame, const std::string& where) {
    const auto bytes = static_cast<std::streamsize>(frame.pixels.size() * sizeof(engine::Color));
    if (mode_ == Mode::Write) {
        file_.write(reinterpret_cast<const char*>(frame.pixels.data()), bytes);
        // Passes the frame on at once, so that a run at the other end of a pipe need not wait for
        // a full buffer.
        file_.flush();
    } else if (whole_) {
        other_.resize(frame.pixels.size());
        if (!file_.read(reinterpret_cast<char*>(other_.data()), bytes)) {
            report_ << "the other run drew no frame " << frames_ << " of this size\n";
            whole_ = false;
            return;
        }
        compare(frame, where);
    }
    ++frames_;
}

// Reports the pixels that differ, how much at most, and the box around them.
void FrameStream::compare(const engine::Image& frame, const std::string& where) {
    if (std::ranges::equal(frame.pixels, other_)) return;
    int count = 0;
    int most = 0;
    // The box starts inside out, so the first differing pixel sets all four sides: one at 5,7
    // alone gives 1x1 at 5,7.
    int left = frame.width;
    int right = -1;
    int top = frame.height;
    int bottom = -1;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const engine::Color mine = frame.at(x, y);
            const engine::Color theirs = other_[static_cast<std::size_t>(y) * frame.width + x];
            if (mine == theirs) continue;
            ++count;
            // The largest difference in a single channel, not a sum: 10 in red and 30 in green
            // count as 30.
            most = std::max({most, std::abs(mine.r - theirs.r), std::abs(mine.g - theirs.g),
                             std::abs(mine.b - theirs.b), std::abs(mine.a - theirs.a)});
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (count == 0) return;
    ++differing_;
    report_ << "frame " << frames_ << " (" << where << "): " << count << " pixels differ, by up to " << most
            << ", within " << right - left + 1 << "x" << bottom - top + 1 << " at " << left << "," << top
            << " from the top left\n";
}

}  // namespace vemo
