#pragma once

#include <filesystem>
#include <fstream>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/Image.h"

namespace vemo {

// The pixels of each drawn frame, RGBA from the top row, as one run writes them to a file or a pipe, and as
// another run of the same seed compares its own with them byte for byte.
class FrameStream {
public:
    enum class Mode { Write, Compare };

    // Throws a HostError if the file cannot be opened. Differences are reported on `report`.
    FrameStream(const std::filesystem::path& file, Mode mode, std::ostream& report);

    // `where` names what the frame shows.
    void take(const engine::Image& frame, const std::string& where);

    int frames() const { return frames_; }
    int differing() const { return differing_; }
    // Whether the other run drew as many frames, of the same size, as this one so far.
    bool isWhole() const { return whole_; }

private:
    void compare(const engine::Image& frame, const std::string& where);

    Mode mode_;
    std::fstream file_;
    std::ostream& report_;
    std::vector<engine::Color> other_;
    int frames_ = 0;
    int differing_ = 0;
    bool whole_ = true;
};

}  // namespace vemo
