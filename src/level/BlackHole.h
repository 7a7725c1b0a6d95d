#pragma once

#include "core/Physics.h"

namespace vemo {

// The goal: a whirling hole with a flag beside it.
struct BlackHole {
    // Puts both pictures at the body.
    void UpdatePosition() const {
        const Point center = positionOf(body);
        base->setPosition(LSFix(center + Point{2, 2}, base));
        flag->setPosition(LSFix(center + Point{-4, 20}, flag));
    }

    Ref<Sprite> base;
    Ref<Sprite> flag;
    b2Body* body = nullptr;
};

}  // namespace vemo
