#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "host/Launch.h"

namespace vemo {

// The words of a command, taken in order. One that is missing or of the wrong kind throws a HostError.
class Arguments {
public:
    // A word that begins with # starts a comment.
    explicit Arguments(const std::string& line);

    std::size_t remaining() const { return words_.size() - next_; }

    std::string word();
    // All words but the last `spared`, and at least one.
    std::string words(std::size_t spared = 0);
    int count();
    engine::Point point();
    std::optional<engine::Point> optionalPoint();
    LevelId level();

private:
    float coordinate();

    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

}  // namespace vemo
