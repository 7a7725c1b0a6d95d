#pragma once

#include <string>

#include "engine/Store.h"

namespace vemo {

// The desktop's game service: achievements and top scores, in a file of their own.
class Trophies {
public:
    explicit Trophies(const std::filesystem::path& dataFolder) : records_(dataFolder / "trophies.txt") {}

    void unlock(const std::string& achievement);
    // Keeps the highest score of each board.
    void postScore(const std::string& board, int score);

    // For the player to read, one a line.
    std::string achievements() const;
    std::string topScores() const;

private:
    engine::Store records_;
};

}  // namespace vemo
