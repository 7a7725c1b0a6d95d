#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/Image.h"
#include "engine/Painter.h"
#include "engine/Texture.h"

namespace engine {

// Where the targets that frames show changed from one drawing to the next. A picture that is drawn anew
// every frame, as a morphing shape's is, mostly shows what it showed before: each such target is read back
// when the surface is drawn and compared with what it held when last read, so that only what differs need
// be drawn again. Reading costs the wait for the target's pixels, so only small targets are read, and only
// so many pixels a frame.
class TargetChanges {
public:
    explicit TargetChanges(Painter& painter) : painter_(painter) {}

    // The boxes, in texture coordinates (1 is the texture's size, row 0 at its bottom), outside which the
    // target's drawing numbered `now` holds the same pixels as its drawing numbered `before`. Null where that
    // is not known, as when the target was not read at that drawing. What it points to lasts until the next
    // call.
    const std::vector<Rect>* between(Texture& target, unsigned before, unsigned now);
    // Targets not asked about for a while are forgotten.
    void endFrame();
    void reset() { kept_.clear(); }

private:
    struct Kept {
        Ref<Texture> target;
        unsigned drawing;  // when it was read
        Image pixels;
        std::optional<unsigned> changedFrom;  // the drawing that `changed` compares it with
        std::vector<Rect> changed;
        std::size_t lastAsked;
    };

    Kept* keep(Texture& target);
    std::size_t keptTexels() const;

    Painter& painter_;
    std::vector<Kept> kept_;
    std::size_t frame_ = 0;
    std::size_t readThisFrame_ = 0;  // texels
};

// The boxes of texels, bottom row first, where two pictures of one size differ: a few rows high each, and
// as wide as the differing texels of those rows with short gaps between them closed.
std::vector<Rect> differingBoxes(const Image& before, const Image& after);

}  // namespace engine
