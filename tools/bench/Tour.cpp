/*
 * Lists the screens to measure as named stops, each a function that drives the game there and
 * stays a while, and builds the three-layer reference scene. The stops share one game and its
 * stored progress, and many start from the screen the previous one left, so they must run in
 * order. Waits are counted in frames, 60 to a second.
 */
#include "bench/Tour.h"

#include "core/Layout.h"
#include "core/Navigation.h"
#include "core/StoreKeys.h"
#include "core/TumbleVemo.h"
#include "engine/Director.h"

namespace vemo::bench {
namespace {

constexpr int kSecond = 60;

// Surface pixels.
constexpr Point kPlayButton{1140, 70};
constexpr Point kSwipeStart{1000, 400};
constexpr Point kLeftwards{-20, 0};
constexpr Point kDownwards{0, 10};

// Each swipe drags for 30 frames and then leaves 120 frames for the screen to settle.
void swipe(Driver& game, Point step, int times = 1) {
    for (int i = 0; i < times; ++i) {
        game.down(kSwipeStart);
        for (int frame = 1; frame <= kSecond / 2; ++frame) {
            // Positions are reckoned from the start, not the last one: a leftward swipe goes from
            // x = 1000 to 400, a downward one from y = 400 to 700, both still inside a 1280x720
            // window.
            game.move(kSwipeStart + step * static_cast<float>(frame));
            game.frames();
        }
        game.up();
        game.frames(2 * kSecond);
    }
}

void stay(Driver& game) {
    game.frames(5 * kSecond);
}

void stayAndSwipeThroughWorlds(Driver& game) {
    stay(game);
    swipe(game, kLeftwards, 3);
}

// The scenery is at its fullest then.
void collectEverything() {
    for (const WorldInfo& world : TumbleVemo::SharedVemo()->worlds) {
        for (int level = 1; level <= world.levels; ++level) {
            // Each level gets an equal share of its world's points.
            TumbleVemo::SharedVemo()->SaveResults(world.name, level, world.points / world.levels, 1);
            store().setBool(progressKey(kPlayedKey, world.name, level), true);
        }
    }
    for (const std::string_view topic : kTutorialTopics) store().setBool(tutorialKey(topic), true);
}

// The order carries state. "worlds, new" must come before the stop that stores full progress, and
// the stops after that one see everything cleared until the store is reset. The success screen's
// script begins with "back" because the stop before it leaves the pause menu open.
constexpr Stop kTour[] = {
    {"intro", [](Driver& game) { game.until("scene", "cutscene", 10 * kSecond); }},
    {"cutscene", [](Driver& game) { game.until("scene", "worldselect", 60 * kSecond); }},
    {"title",
     [](Driver& game) {
         stay(game);
         game.tap();
         game.frames(3 * kSecond);
     }},
    {"worlds, new", stayAndSwipeThroughWorlds},
    {"worlds, cleared",
     [](Driver& game) {
         // The results are stored before the title is shown again, so the worlds are entered with
         // them in place.
         collectEverything();
         ReturnToTitle(0, -1);
         stayAndSwipeThroughWorlds(game);
     }},
    {"level pages",
     [](Driver& game) {
         ReturnToTitle(0, -1);
         stay(game);
         game.tap(kPlayButton);
         stay(game);
         swipe(game, kLeftwards);
     }},
    {"tutorial",
     [](Driver& game) {
         ShowTutorialScreen();
         stay(game);
         swipe(game, kLeftwards, 8);
     }},
    {"settings",
     [](Driver& game) {
         ShowSettingsScreen();
         stay(game);
     }},
    {"star map",
     [](Driver& game) {
         game.starmap();
         swipe(game, kDownwards, 3);
     }},
    {"loading",
     [](Driver& game) {
         LoadLevel("upthehills", 1, false, false, false);
         stay(game);
     }},
    {"tutorial page in a level",
     [](Driver& game) {
         // Clears the progress stored earlier, which had marked every tutorial topic, so that the
         // page can appear again.
         store().reset();
         openLevel({"upthehills", 1}, OpeningPan::Shown);
         stay(game);
     }},
    {"pause menu",
     [](Driver& game) {
         game.level({"upthehills", 1});
         game.tap();
         game.back();
         stay(game);
     }},
    {"success screen",
     [](Driver& game) { game.run("back\n frames 60\n down\n until won true 1800\n up\n frames 600"); }},
    // Among the costliest editors: the streaks of its wind boxes move all the time.
    {"editor, upthehills 14",
     [](Driver& game) {
         game.edit({"upthehills", 14});
         stay(game);
     }},
};

}  // namespace

std::span<const Stop> tour() {
    return kTour;
}

void showThreeLayers(Driver& game) {
    // A pixel wider than the window, and moved by that pixel each frame, so that every frame draws them
    // whole, as a scrolling level does.
    struct Layers : Layer {
        // Switches between x = 0 and x = -1, so the position differs on every update.
        void update(float /*dt*/) override { setPosition({position().x == 0 ? -1.0f : 0.0f, 0}); }
    };
    const Size art = director().winSize() / kArtScale;
    auto* scene = make<Scene>();
    auto* layers = make<Layers>();
    layers->setAnchor({0, 0});
    // Each colour is half transparent, so no layer hides those beneath it and all three must be
    // blended.
    for (const Color color : {Color{128, 0, 0, 128}, Color{0, 128, 0, 128}, Color{0, 0, 128, 128}}) {
        // The extra column still covers the window's right edge when the layers stand at -1.
        const Image picture(static_cast<int>(art.width) + 1, static_cast<int>(art.height), color);
        Sprite* layer = Sprite::withTexture(make<Texture>(picture));
        layer->setSmooth(false);
        layer->setAnchor({0, 0});
        layer->setScale(kArtScale);
        layers->addChild(layer);
    }
    scene->addChild(layers);
    layers->scheduleUpdate();
    director().replaceScene(scene);
    // Runs one frame here, so that the first showing of the new scene falls before the caller
    // starts measuring.
    game.frames();
}

}  // namespace vemo::bench
