// Touches go to the buttons first. What is left of them swipes the worlds.

#include <algorithm>
#include <numbers>

#include "core/Layout.h"
#include "worldselect/WorldSelectLayer.h"

namespace vemo {
namespace {

// Design points.
constexpr float kDragThreshold = 40;
constexpr float kTravelToSwitch = 100;

// The share of the finger's way that a world follows when there is no neighbour to pull in.
constexpr float kRubberBand = 0.4f;

// Worlds a second: slowest at either end of the way, fastest in the middle.
constexpr double kScrollSpeedBase = 0.05;
constexpr double kScrollSpeedFactor = 4;

constexpr std::string_view kScrollTimer = "scroll";

}  // namespace

void WorldSelectLayer::ccTouchesBegan(Touches touches) {
    for (const Touch& touch : touches) {
        // Comes before the buttons, so a touch stops moving worlds even if a button takes it.
        if (view == View::Worlds) catchWorlds(screenX(touch));
        if (offerToButtons(touch, TouchPhase::Began)) return;
    }
}

void WorldSelectLayer::ccTouchesMoved(Touches touches) {
    if (pagesAreScrolling()) {
        buttonDelegate.TouchFinished();
        return;
    }
    for (const Touch& touch : touches) {
        const ButtonControl* button = offerToButtons(touch, TouchPhase::Moved);
        // A finger on a pressed button does not drag; once the button is no longer pressed, the
        // same touch can move the worlds.
        const bool staysOnButton = button && button->pressed;
        if (!staysOnButton && canDragWorlds()) dragWorlds(screenX(touch));
    }
    buttonDelegate.TouchMoveDone();
}

void WorldSelectLayer::ccTouchesEnded(Touches touches) {
    if (view == View::Title) {
        tapToStart();
    } else if (!pagesAreScrolling()) {
        for (const Touch& touch : touches) {
            if (view == View::Worlds) releaseWorlds(screenX(touch));
            offerToButtons(touch, TouchPhase::Ended);
        }
    }
    buttonDelegate.TouchFinished();
}

void WorldSelectLayer::touchesCancelled(Touches) {
    dragOrigin.reset();
    // A cancelled touch never switches worlds by its release, however far it went.
    if (view == View::Worlds) startScrolling(ScrollStep::Back);
    buttonDelegate.TouchFinished();
}

bool WorldSelectLayer::canDragWorlds() const {
    return view == View::Worlds && worldHud->lastOpacity != 0;
}

bool WorldSelectLayer::pagesAreScrolling() const {
    return currentWorld->pageDots && currentWorld->pageDots->scrolling;
}

float WorldSelectLayer::screenX(const Touch& touch) const {
    return TranslateLocFix(touch.location, this, true).x;
}

ButtonControl* WorldSelectLayer::offerToButtons(const Touch& touch, TouchPhase phase) {
    // While a neighbour is coming in, no button reacts, the HUD's included.
    if (targetWorld) return nullptr;
    const ButtonList& inScenery = view == View::Levels ? levelButtons : sceneButtons;
    ButtonControl* taker =
        ButtonControl::checktouchesvec(inScenery, TranslateLocFix(touch.location, this), phase);
    // A moved touch on a scenery button that is not pressed is passed on to the HUD buttons.
    if (taker && (phase != TouchPhase::Moved || taker->pressed)) return taker;
    return ButtonControl::checktouchesvec(hudButtons, TranslateLocFix(touch.location, hudLayer()), phase);
}

void WorldSelectLayer::catchWorlds(float x) {
    stopScrolling();
    touchStart = x;
    dragBase = worldChangePerc;
    // Worlds caught on the move follow the finger at once.
    dragOrigin = worldChangePerc != 0 ? std::optional(x) : std::nullopt;
}

void WorldSelectLayer::dragWorlds(float x) {
    // The drag starts where the threshold is passed, not where the finger came down, so the world
    // does not jump: down at 100, 140 does nothing and 141 becomes the origin.
    if (!dragOrigin && std::abs(x - touchStart) > kDragThreshold) dragOrigin = x;
    if (!dragOrigin || x == *dragOrigin) return;

    // The lift of another finger may have set the worlds moving.
    stopScrolling();
    // Otherwise a finger lifted exactly at its origin would resume the old direction in
    // releaseWorlds.
    scrollStep = ScrollStep::Back;

    // With a scroll width of 500, 100 points to the left are -0.2, which is added to dragBase.
    const float dragged = (x - *dragOrigin) / static_cast<float>(GetScrollWidthBetween());
    const float fraction = std::clamp(dragBase + std::clamp(dragged, -1.0f, 1.0f), -1.0f, 1.0f);
    // On a change of side the old neighbour is taken back to 0 while it is still the target, which
    // undoes its fades.
    if (neighbourFor(fraction) != targetWorld) SetWorldChangePerc(0);
    setTargetWorld(neighbourFor(fraction));
    SetWorldChangePerc(targetWorld ? fraction : fraction * kRubberBand);

    // Dragged the whole way, the neighbour becomes current at once, and the drag starts anew here
    // so that the same finger can pull in the next.
    if (targetWorld && std::abs(fraction) == 1) {
        selectworld(targetWorld->index);
        dragOrigin = x;
        dragBase = 0;
    }
}

void WorldSelectLayer::releaseWorlds(float x) {
    const float travel = x - dragOrigin.value_or(x);
    dragOrigin.reset();
    // A touch that only stopped the worlds lets them go on.
    startScrolling(travel == 0 ? scrollStep : stepAfterDrag(travel));
}

WorldSelectLayer::ScrollStep WorldSelectLayer::stepAfterDrag(float travel) const {
    // With a screen 480 wide and worlds caught at 0.5, this is 240. Travel of -60 gives 180,
    // nearer to rest on the same side, so Back; 60 gives 300, so Right. From rest, 100 is still
    // Back and 101 switches.
    const float caughtAt = ScreenSize(true).width * dragBase;
    const float fromRest = caughtAt + travel;
    const bool pushedBack = std::abs(fromRest) < std::abs(caughtAt) && fromRest * caughtAt > 0;
    if (pushedBack || std::abs(fromRest) <= kTravelToSwitch) return ScrollStep::Back;
    return fromRest > 0 ? ScrollStep::Right : ScrollStep::Left;
}

void WorldSelectLayer::startScrolling(ScrollStep step) {
    const World* destination = neighbourFor(step == ScrollStep::Left ? -1 : 1);
    // Past an end of the list both pointers can be null, so the target itself is checked too; the
    // world then goes back to rest.
    scrollStep = targetWorld && destination == targetWorld ? step : ScrollStep::Back;
    UpdateDots(scrollStep == ScrollStep::Back);
    schedule(kScrollTimer, [this](float dt) {
        switch (scrollStep) {
            case ScrollStep::Left: return scrollLeft(dt);
            case ScrollStep::Right: return scrollRight(dt);
            case ScrollStep::Back: return scrollBack(dt);
        }
    });
}

void WorldSelectLayer::stopScrolling() {
    unschedule(kScrollTimer);
}

void WorldSelectLayer::scrollLeft(float dt) {
    scrollTowards(-1, dt);
}

void WorldSelectLayer::scrollRight(float dt) {
    scrollTowards(1, dt);
}

void WorldSelectLayer::scrollBack(float dt) {
    scrollTowards(0, dt);
}

void WorldSelectLayer::scrollTowards(float goal, float dt) {
    const float now = worldChangePerc;
    // Runs from 0.05 at either end to 4.05 in the middle. Without the base the speed at rest would
    // be 0, and a scroll from there would never start.
    const double speed = std::sin(std::abs(now) * std::numbers::pi) * kScrollSpeedFactor + kScrollSpeedBase;
    const auto step = static_cast<float>(speed * dt);
    // min and max stop exactly at the goal, which the comparison below relies on.
    SetWorldChangePerc(now < goal ? std::min(now + step, goal) : std::max(now - step, goal));
    if (worldChangePerc != goal) return;

    stopScrolling();
    if (goal != 0 && targetWorld) {
        selectworld(targetWorld->index);
    } else {
        setTargetWorld(nullptr);
    }
    // A finger that is still down starts afresh from here.
    dragBase = 0;
}

}  // namespace vemo
