#pragma once

#include <map>
#include <string>

#include "drive/TempWorkingFolder.h"
#include "monkey/Monkey.h"

namespace vemo {

// Lets a monkey loose on the whole game from its first start, and helps it to where touches alone would never
// get: the editor, the star map, the later levels and the hole. Throws a HostError if a result gets lost.
class Ramble {
public:
    Ramble(const HeadlessOptions& options, unsigned seed);

    void run(int frames);

    // By the names of screenOnShow().
    const std::map<std::string, int>& framesByScreen() const { return framesByScreen_; }

private:
    struct Help {
        std::size_t weight;
        void (Ramble::*give)();
    };

    void help();
    void playSomeLevel();
    void editSomeLevel();
    void showStarMap();
    void showWorlds();
    void almostOpenAWorld();
    void restartGame();
    void putBallInHole();
    LevelId someLevel();
    void checkResults();

    TempWorkingFolder workingFolder_;
    Driver game_;
    Dice dice_;
    Monkey monkey_;
    std::map<std::string, int> framesByScreen_;
    std::map<LevelId, int> bestScores_;
};

}  // namespace vemo
