#pragma once

#include "core/Prelude.h"

namespace vemo {

// The yellow bar under a star whose time is running out. It empties from the right.
class CountdownBar {
public:
    // The parent owns the sprites.
    explicit CountdownBar(Node* parent);

    void placeUnder(Point star);
    // 1 is full.
    void setShare(float share);
    void fadeAway(float seconds);

private:
    Point rightCapPosition() const;

    Sprite* barShadow_;
    Sprite* bar_;
    Sprite* barLeftCap_;
    Sprite* barRightCap_;
};

}  // namespace vemo
