#pragma once

#include "support/TestGame.h"

namespace vemo {

// The game as a player meets it: pictures to look for on the screen, and to tap.
class MenuGame : public TestGame {
public:
    using TestGame::TestGame;

    // The bounds, in surface pixels with y downwards, of each sprite that shows the frame on the screen.
    std::vector<Rect> find(std::string_view frameName) const;
    bool shows(std::string_view frameName) const { return !find(frameName).empty(); }
    // Taps the first of them, and lets a frame pass.
    void press(std::string_view frameName);

    // Runs until a screen has faded in.
    void await(std::string_view sceneName);
    // From the start of the game to the world view, as a player who has seen the story.
    void enterWorldView();
};

}  // namespace vemo
