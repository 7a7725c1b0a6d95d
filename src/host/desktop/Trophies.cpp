/*
 * Stores unlocked achievements and best scores under prefixed ids, and lists them as text. Writing
 * accepts whatever id it is given, while the lists walk the two tables here, so an id missing from
 * its table is stored but never shown. Each change is flushed at once, so it does not wait for the
 * game to close.
 */
#include "host/desktop/Trophies.h"

#include <algorithm>

namespace vemo {

namespace {

struct Title {
    const char* id;
    const char* text;
    // Keeps the title out of the list until it is unlocked; the boards make no use of it.
    bool secret = false;
};

constexpr Title kAchievements[] = {
    {"free_upthehills_complete", "Finish Up the Hills"},
    {"free_upthehills_perfect", "Find every star Up the Hills"},
    {"free_inorbit_complete", "Finish In Orbit"},
    {"free_inorbit_perfect", "Find every star In Orbit"},
    {"free_intothedeep_complete", "Finish Into the Deep"},
    {"free_intothedeep_perfect", "Find every star in the Deep"},
    {"free_star_collector_50", "Collect 50 stars"},
    {"free_star_collector_100", "Collect 100 stars"},
    {"free_star_collector_150", "Collect 150 stars"},
    {"free_star_collector_200", "Collect 200 stars"},
    {"free_star_collector_250", "Collect 250 stars"},
    {"free_darodede_rovudi", "Find the secret in the settings", true},
};

constexpr Title kBoards[] = {
    {"free_upthehills", "Up the Hills"},
    {"free_inorbit", "In Orbit"},
    {"free_intothedeep", "Into the Deep"},
    {"free_allworlds", "All worlds"},
};

// The prefixes keep an achievement and a board apart in the one store, even if their ids were the
// same.
std::string achievementKey(const std::string& id) {
    return "achievement-" + id;
}

std::string scoreKey(const std::string& board) {
    return "score-" + board;
}

}  // namespace

void Trophies::unlock(const std::string& achievement) {
    records_.setBool(achievementKey(achievement), true);
    records_.flush();
}

void Trophies::postScore(const std::string& board, int score) {
    // With 300 on record, a post of 200 stores 300 again.
    records_.setInt(scoreKey(board), std::max(score, records_.getInt(scoreKey(board))));
    records_.flush();
}

std::string Trophies::achievements() const {
    std::string list;
    for (const Title& title : kAchievements) {
        const bool unlocked = records_.getBool(achievementKey(title.id));
        if (unlocked || !title.secret) list += std::string(unlocked ? "[x] " : "[ ] ") + title.text + '\n';
    }
    return list;
}

std::string Trophies::topScores() const {
    std::string list;
    // Each board gets its line, whether or not a score was ever posted to it.
    for (const Title& board : kBoards) {
        list += std::string(board.text) + ": " + std::to_string(records_.getInt(scoreKey(board.id))) + '\n';
    }
    return list;
}

}  // namespace vemo
