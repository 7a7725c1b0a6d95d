#include "engine/KeptSurface.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>

#include "engine/Quads.h"

namespace engine {
namespace {

// A backdrop of fewer calls than this saves less than copying it costs: the first is often a plain colour.
constexpr std::size_t kLeastBackdropCalls = 2;

// Past this share of the window, cutting the quads to the changes costs more than it saves.
constexpr double kMostRedrawn = 0.8;

}  // namespace

void KeptSurface::present() {
    auto [damage, still] =
        record_.changes(painter_.view(), [this](Texture& target, unsigned before, unsigned now) {
            return targets_.between(target, before, now);
        });
    if (backdropCalls_ > still) backdropCalls_ = 0;
    recentStillCalls_[frames_++ % recentStillCalls_.size()] = still;
    // Only the calls that have kept still for a while, lest one that changes now and then make the backdrop
    // be taken again and again.
    const std::size_t settled = std::ranges::min(recentStillCalls_);
    if (damage.share() > kMostRedrawn) {
        drawAll();
    } else if (settled >= kLeastBackdropCalls && settled > backdropCalls_ && !damage.boxes().empty()) {
        drawAll(settled);
    } else {
        drawChanges(damage);
    }
    record_.keep(painter_.view());
    targets_.endFrame();
}

// Copies what the surface shows into the backdrop. Drawn anywhere else than on the surface, the calls could
// land otherwise where a pixel's centre meets a texel's edge.
void KeptSurface::keepBackdrop(std::size_t calls) {
    const Rect pixels = painter_.view().viewport();
    if (!backdrop_ || backdrop_->size() != Size{pixels.width, pixels.height}) {
        backdrop_ = make<Texture>(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
        backdrop_->setSmooth(false);
    }
    painter_.copyViewportInto(*backdrop_);
    backdropCalls_ = calls;
}

// Copies the backdrop into the boxes, pixel for pixel.
void KeptSurface::showBackdrop(const std::vector<Rect>& boxes) {
    const std::array<Vertex, 6> whole = wholeViewQuad(painter_.view().points);
    Call copy{{backdrop_, Blend::Replace, true}, {}, {}};
    for (const Rect& box : boxes) cropQuad(std::span<const Vertex>(whole), box, copy.vertices);
    if (!copy.vertices.empty()) replay(copy);
}

// In whole pixels within the viewport, as the boxes are.
Rect KeptSurface::pixelsOf(std::span<const Vertex> shape, const Damage& damage) const {
    return damage.widened(painter_.view().pixelsOf(around(shape)));
}

void KeptSurface::replay(const Call& call) {
    if (!(painter_.output() == call.output)) painter_.setOutput(call.output);
    painter_.draw(call.batch, call.vertices);
}

// Only what lies in the boxes, and no pixel twice. An upright quad is drawn whole if the boxes hold it
// together, or else cut to each box that it reaches. Any other shape would move a pixel if it were cut, and
// each box that it reaches is drawn on its own, clipped to it. There a turned shape is drawn with every shape
// of the call that reaches the box, in their order. A quad whose texels might fall otherwise is drawn with
// the whole call: where a pixel's centre meets a texel's edge, the software renderer takes one texel or the
// other by what else the call holds, not by the quad alone.
void KeptSurface::replayWithin(Call& call, const Damage& damage, const std::vector<Rect>& boxes,
                               BoxGrid& grid) {
    struct Shape {
        std::span<const Vertex> corners;
        bool cuttable;
        bool held;             // by the boxes together
        std::size_t firstBox;  // of those that it reaches, in reached
        std::size_t boxCount;
    };
    enum class Clip : std::uint8_t { None, Shapes, WholeCall };
    std::vector<Shape> shapes;
    std::vector<std::size_t> reached;
    std::vector<Clip> clipped;  // by box, once any is
    forEachShape(call.vertices, [&](std::size_t at, std::size_t count, bool upright) {
        const std::span<const Vertex> corners(call.vertices.data() + at, count);
        const Rect pixels = pixelsOf(corners, damage);
        if (pixels.width <= 0 || pixels.height <= 0) return;
        const std::size_t first = reached.size();
        const auto [reaches, held] = grid.reach(pixels, [&](std::size_t box) { reached.push_back(box); });
        if (!reaches) return;
        const bool cuttable = upright && !mayTexelsFallOtherwise(call, corners, painter_.view());
        shapes.push_back({corners, cuttable, held, first, reached.size() - first});
        if (cuttable) return;
        if (clipped.empty()) clipped.resize(boxes.size(), Clip::None);
        for (std::size_t i = first; i < reached.size(); ++i) {
            Clip& clip = clipped[reached[i]];
            clip = std::max(clip, upright ? Clip::WholeCall : Clip::Shapes);
        }
    });
    const auto boxesOf = [&](const Shape& shape) {
        return std::span(reached).subspan(shape.firstBox, shape.boxCount);
    };
    const auto clipOf = [&](std::size_t box) { return clipped.empty() ? Clip::None : clipped[box]; };

    Call within{call.batch, call.output, {}};
    std::vector<std::pair<std::size_t, std::size_t>> inClippedBoxes;  // box and shape, in the shapes' order
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const Shape& shape = shapes[i];
        const auto itsBoxes = boxesOf(shape);
        if (shape.cuttable && shape.held &&
            std::ranges::all_of(itsBoxes, [&](std::size_t box) { return clipOf(box) == Clip::None; })) {
            within.vertices.insert(within.vertices.end(), shape.corners.begin(), shape.corners.end());
            continue;
        }
        for (const std::size_t box : itsBoxes) {
            const Clip clip = clipOf(box);
            if (clip == Clip::Shapes) inClippedBoxes.emplace_back(box, i);
            if (clip == Clip::None) cropQuad(shape.corners, boxes[box], within.vertices);
        }
    }
    if (!within.vertices.empty()) replay(within);

    const Output own = call.output;
    const auto clippedTo = [&](const Rect& box) {
        Output output = own;
        output.clipped = true;
        output.clip = own.clipped ? own.clip.overlap(box) : box;
        return output;
    };
    std::ranges::sort(inClippedBoxes);
    for (std::size_t from = 0; from < inClippedBoxes.size();) {
        const std::size_t box = inClippedBoxes[from].first;
        Call part{call.batch, clippedTo(boxes[box]), {}};
        for (; from < inClippedBoxes.size() && inClippedBoxes[from].first == box; ++from) {
            const std::span<const Vertex> corners = shapes[inClippedBoxes[from].second].corners;
            part.vertices.insert(part.vertices.end(), corners.begin(), corners.end());
        }
        replay(part);
    }
    for (std::size_t box = 0; box < clipped.size(); ++box) {
        if (clipped[box] != Clip::WholeCall) continue;
        call.output = clippedTo(boxes[box]);
        replay(call);
    }
    call.output = own;
}

void KeptSurface::drawAll(std::size_t backdropCalls) {
    const Output outer = painter_.output();
    painter_.setOutput({});
    const std::vector<Call>& calls = record_.calls();
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (i == backdropCalls && i > 0) keepBackdrop(i);
        replay(calls[i]);
    }
    if (painter_.surfaceUncleared()) painter_.clearSurface();
    painter_.setOutput(outer);
}

void KeptSurface::drawChanges(Damage& damage) {
    std::vector<Rect> boxes;
    for (const Rect& pixels : damage.boxes()) boxes.push_back(painter_.view().pointsOf(pixels));
    painter_.markSurfaceCleared();
    const Output outer = painter_.output();
    painter_.setOutput({});
    std::vector<Call>& calls = record_.calls();
    // Within the boxes, the first call may hide what the last frame left.
    const bool hidden =
        !calls.empty() && painter_.hidesWholeSurface(calls[0].batch, calls[0].output, calls[0].vertices);
    if (!boxes.empty()) {
        if (backdropCalls_ > 0) {
            showBackdrop(boxes);
        } else if (!hidden) {
            painter_.clearBoxes(damage.boxes());
        }
        BoxGrid grid(damage.boxes());
        for (std::size_t i = backdropCalls_; i < calls.size(); ++i)
            replayWithin(calls[i], damage, boxes, grid);
    }
    painter_.setOutput(outer);
}

void KeptSurface::drawWhole() {
    drawAll();
    record_.drop();
}

void KeptSurface::reset() {
    record_.forgetLastFrame();
    targets_.reset();
    backdropCalls_ = 0;
}

}  // namespace engine
