#pragma once

#include "drive/TempWorkingFolder.h"
#include "engine/Files.h"
#include "support/TestLevel.h"

namespace vemo {

// A level of the test's own in the editor, with an empty working directory to save it in.
class TestEditor : public TestLevel {
public:
    explicit TestEditor(const std::string& text, const TestSetup& setup = {.size = {960, 640}})
        : TestLevel(text, kWorld, setup) {
        reopen();
    }

    void reopen() { edit({kWorld, kNumber}); }

    // Both places are in the level, in design points.
    void drag(Point from, Point to) { dragThrough({from, to}); }
    void dragThrough(const std::vector<Point>& way) {
        down(pixelOf(way.front()));
        for (Point place : way) move(pixelOf(place));
        up();
        frames();
    }
    Point pixelOf(Point inLevel) const {
        const Point onScreen = (inLevel - layer().camera()) * layer().scale() / GetOptimalScale();
        return pixelAt(onScreen - GetOffsetXY());
    }

    enum Button { Done, Exit, ZoomOut, ZoomIn };
    // And waits for the fade or the zoom to end.
    void press(Button button) {
        const Rect box = layer().gameButtons.at(button)->sprite->boundingBox();
        tap(pixelAt(Point{box.x + box.width / 2, box.y + box.height / 2} - GetOffsetXY()));
        frames(40);
    }

    std::filesystem::path file() const { return folder_ / levelFileName(kWorld, kNumber); }
    // Presses Done and returns what it wrote.
    std::string save() {
        press(Done);
        return readFile(file()).value_or("");
    }

private:
    static constexpr char kWorld[] = "upthehills";

    TempWorkingFolder folder_;
};

}  // namespace vemo
