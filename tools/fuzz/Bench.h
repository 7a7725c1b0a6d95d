#pragma once

#include "drive/Driver.h"
#include "drive/TempWorkingFolder.h"

namespace vemo::fuzz {

// Where one target's files are tried, one after the other: a folder that is laid over the real assets and
// takes whatever the game saves, and the game that runs on it.
class Bench {
public:
    Bench(std::filesystem::path assetFolder, bool drawing);

    void write(const std::string& name, std::string_view contents) const { folder_.write(name, contents); }

    // Unpacking the sheets takes far longer than a trial, so this is the last trial's game, with an empty
    // store and an empty screen.
    Driver& usedGame();
    // For the files that are read at the start. It does without all sheets but the HUD's, for the same
    // reason.
    Driver& newGame(std::string_view savedData = {});
    // An engine with a view and no game.
    HeadlessHost& bareEngine();

private:
    HeadlessOptions options() const;
    void hideScenery() const;

    std::filesystem::path assetFolder_;
    bool drawing_;
    TempWorkingFolder folder_;
    std::optional<Driver> game_;
    std::optional<HeadlessHost> bareEngine_;
};

}  // namespace vemo::fuzz
