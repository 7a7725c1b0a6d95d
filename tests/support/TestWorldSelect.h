#pragma once

#include "core/Assets.h"
#include "core/Navigation.h"
#include "engine/Pictures.h"
#include "support/TestGame.h"
#include "worldselect/WorldSelect.h"

namespace vemo {

// The game, for a test that walks the world select by finger. Its places are for a screen of 960 x 640.
class TestWorldSelect : public TestGame {
public:
    static constexpr Point kPlayButton{850, 60};

    explicit TestWorldSelect(TestSetup setup = {}) : TestGame(inDesignSize(std::move(setup))) {}

    WorldSelectLayer& layer() const { return *scene<WorldSelect>()->getLayer(); }
    World& world(std::size_t index) const { return *layer().worlds.at(index); }

    // Past the opening screens, to the worlds as the store now has them.
    void open() {
        QB_PreLoadAssets();
        ReturnToWorld();
        until("fading", "false", 60);
    }

    // Through the opening screens, as a player gets there.
    void waitAndTapToStart() {
        run("until scene worldselect 4000\n until fading false 200\n tap\n frames 150");
    }

    // Leaves the finger down, `travel` points from where the drag took hold.
    void drag(float travel) {
        const float start = travel < 0 ? 900 : 60;
        const float origin = start + (travel < 0 ? -41 : 41);
        down(Point{start, 300});
        move({origin, 300});
        move({origin + travel, 300});
    }

    // To the next world or page with a negative travel, and until all is at rest.
    void flick(float travel) {
        drag(travel);
        up();
        frames(120);
    }

    void openLevelPages() {
        tap(kPlayButton);
        frames(65);
    }

    // On whichever page is showing.
    Point boxOf(int level) const {
        return pixelAt(layer().currentWorld->GetLevel(level)->pos + Point{62, 62});
    }

    // Those of the candidates that lie on the box of a level, as often as they do.
    std::multiset<std::string> framesOnBox(int level, std::initializer_list<std::string> candidates) const {
        const Sprite* box = layer().currentWorld->GetLevel(level)->box;
        std::multiset<std::string> found;
        for (Node* node : box->parent()->children()) {
            if (!node->boundingBox().intersects(box->boundingBox())) continue;
            for (const std::string& name : candidates) {
                if (static_cast<Sprite*>(node)->displayFrame() == pictures().frame(name)) found.insert(name);
            }
        }
        return found;
    }

    int starsOnBox(int level) const {
        return static_cast<int>(framesOnBox(level, {"levelbox-star-f.png"}).size());
    }

private:
    static TestSetup inDesignSize(TestSetup setup) {
        setup.size = {960, 640};
        return setup;
    }
};

}  // namespace vemo
