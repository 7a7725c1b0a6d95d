#pragma once

#include <string>

#include "widgets/ButtonLayer.h"

namespace vemo {

// The current world's loading picture on its colour, and the reminder to sign in.
class LoadingSceneLayer : public ButtonLayer {
public:
    static LoadingSceneLayer* node();
    bool init() override;

    void setload(std::string world, int level);
    // Starts the level after a moment.
    void load();
    // Asks the player to sign in. Either answer loads the level.
    void showReminder();

private:
    Point toButtonSpace(Point location) const override;
    void addAnswer(std::string_view frame, Point position, void (LoadingSceneLayer::*answer)());
    void startlevel();
    void GPlus_SignIn();
    void GPlus_NotNow();

    std::string worldName;
    int levelNumber = 0;
    Layer* contentLayer = nullptr;
    Layer* reminderLayer = nullptr;
};

}  // namespace vemo
