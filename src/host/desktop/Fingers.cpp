/*
 * Turns presses, moves and lifts, keyed by the source's ids, into engine touches with small ids,
 * remembering the last place of each finger that is down.
 */
#include "host/desktop/Fingers.h"

#include <algorithm>

namespace vemo {

using engine::Point;
using engine::Touch;
using engine::TouchPhase;

void Fingers::press(Id finger, Point place) {
    // A repeated press of a finger already down keeps its touch and sends nothing.
    const auto [entry, isNew] = down_.try_emplace(finger, Touch{lowestFreeTouchId(), place});
    if (isNew) send(TouchPhase::Began, entry->second);
}

void Fingers::move(Id finger, Point place) {
    const auto entry = down_.find(finger);
    if (entry == down_.end()) return;
    entry->second.location = place;
    send(TouchPhase::Moved, entry->second);
}

void Fingers::lift(Id finger, Point place) {
    if (const auto entry = down_.extract(finger)) send(TouchPhase::Ended, {entry.mapped().id, place});
}

void Fingers::liftAll() {
    while (!down_.empty()) lift(down_.begin()->first, down_.begin()->second.location);
}

int Fingers::lowestFreeTouchId() const {
    // With touch ids 0 and 2 in use, the next finger gets 1.
    int id = 0;
    while (std::ranges::any_of(down_, [id](const auto& entry) { return entry.second.id == id; })) ++id;
    return id;
}

}  // namespace vemo
