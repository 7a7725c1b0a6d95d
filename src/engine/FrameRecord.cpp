#include "engine/FrameRecord.h"

#include <algorithm>
#include <span>

#include "engine/Quads.h"

namespace engine {

void FrameRecord::record(const Batch& batch, const Output& output, std::vector<Vertex>& vertices) {
    const Texture* texture = batch.texture.get();
    frame_.push_back({batch, output, std::move(vertices), texture ? texture->drawings_ : 0,
                      texture && texture->smooth_, texture && texture->repeat_});
    vertices.clear();
    if (!spareVertices_.empty()) {
        vertices = std::move(spareVertices_.back());
        spareVertices_.pop_back();
    }
}

bool FrameRecord::drawsFrom(const Texture* texture) const {
    return std::ranges::any_of(frame_, [&](const Call& call) { return call.batch.texture == texture; });
}

// Every pixel where the last frame and this one may differ: around each quad or triangle that changed, as it
// was and as it is. Calls are paired in order, and so are the quads of two calls that draw alike; the rest of
// either goes whole. And how many of the first calls draw just as the last frame's did.
//
// A call that shows a target drawn anew pairs its quads too where it is known where the target changed:
// a quad that kept still, or was only cut otherwise, changes only where it shows those texels.
//
// Where a quad's texels might fall otherwise, the software renderer settles a pixel on a texel's edge by
// the whole call: once anything in the call changes, such a pixel may change too, though its quad kept still.
FrameRecord::Changes FrameRecord::changes(const View& view, const ChangedTexels& changedTexels) const {
    Damage damage(view.viewport());
    if (!lastFrameKept_ || lastView_.surface != view.surface || lastView_.points != view.points) {
        damage.addAll();
        return {std::move(damage), 0};
    }
    static const std::vector<Vertex> kNone;
    const std::size_t calls = std::max(frame_.size(), lastFrame_.size());
    std::size_t still = calls;
    for (std::size_t i = 0; i < calls && !damage.isAll(); ++i) {
        const Call* before = i < lastFrame_.size() ? &lastFrame_[i] : nullptr;
        const Call* now = i < frame_.size() ? &frame_[i] : nullptr;
        const std::vector<Vertex>& was = before ? before->vertices : kNone;
        const std::vector<Vertex>& is = now ? now->vertices : kNone;
        const std::size_t group = was.size() % 6 == 0 && is.size() % 6 == 0 ? 6 : 3;
        const bool alike = before && now && before->drawsLike(*now);
        const std::vector<Rect>* texels =
            !alike && group == 6 && changedTexels && before && now && now->batch.texture &&
                    before->drawsLikeButForItsTarget(*now)
                ? changedTexels(*now->batch.texture, before->drawings, now->drawings)
                : nullptr;
        const std::size_t paired = alike || texels ? std::min(was.size(), is.size()) : 0;
        bool moved = false;
        for (std::size_t at = 0; at + group <= std::max(was.size(), is.size()) && !damage.isAll();
             at += group) {
            const bool inWas = at + group <= was.size();
            const bool inIs = at + group <= is.size();
            const std::span<const Vertex> old =
                inWas ? std::span(was).subspan(at, group) : std::span<const Vertex>();
            const std::span<const Vertex> neu =
                inIs ? std::span(is).subspan(at, group) : std::span<const Vertex>();
            if (at + group <= paired) {
                const bool same = std::ranges::equal(old, neu);
                if (same && !texels) continue;
                if (texels && addChangedTexels(*before, *now, at, *texels, view, damage)) {
                    moved |= !same;
                    continue;
                }
            }
            moved = true;
            // A quad that moved a little is one box.
            const Rect oldBox = inWas ? around(old) : Rect();
            const Rect newBox = inIs ? around(neu) : Rect();
            const Rect common = oldBox.overlap(newBox);
            if (inWas && inIs && common.width > 0 && common.height > 0) {
                damage.add(view.pixelsOf(oldBox.around(newBox)));
                continue;
            }
            if (inWas) damage.add(view.pixelsOf(oldBox));
            if (inIs) damage.add(view.pixelsOf(newBox));
        }
        if (moved || (texels && !texels->empty())) still = std::min(still, i);
        if (moved && paired > 0 && group == 6) addStillQuadsOnTexelEdges(*before, *now, paired, view, damage);
    }
    return {std::move(damage), still};
}

// Of a quad paired with the last frame's, in a call that shows a target drawn anew: the pixels where it shows
// the texels that changed. Returns false where those are not all that changed.
bool FrameRecord::addChangedTexels(const Call& before, const Call& now, std::size_t at,
                                   const std::vector<Rect>& texels, const View& view, Damage& damage) {
    const std::span<const Vertex> old = std::span(before.vertices).subspan(at, 6);
    const std::span<const Vertex> neu = std::span(now.vertices).subspan(at, 6);
    const Size size = now.batch.texture->size();
    if (now.repeat || !isUprightQuad(old) || !isUprightQuad(neu)) return false;
    // Cut otherwise, as the ink of the two drawings bounds it, a quad shows more or fewer texels; but those
    // beyond the ink of either drawing are clear in both, and a clear texel blended leaves no trace.
    if (!std::ranges::equal(old, neu) &&
        (now.batch.blend == Blend::Replace || !showTexelsAlike(old, neu, size) ||
         mayTexelsFallOtherwise(before, old, view) || mayTexelsFallOtherwise(now, neu, view)))
        return false;
    const Rect shown = around(old).around(around(neu));
    // Filtered, a texel reaches into the pixels of its neighbours.
    const Point reach = now.smooth ? Point{1 / size.width, 1 / size.height} : Point{};
    for (const Rect& box : texels) {
        const Rect widened{box.x - reach.x, box.y - reach.y, box.width + 2 * reach.x,
                           box.height + 2 * reach.y};
        const Rect points = pointsShowing(neu, widened).overlap(shown);
        if (points.width <= 0 || points.height <= 0) continue;
        // And a pixel more each way, for the rounding of where the texels' edges land.
        const Rect pixels = view.pixelsOf(points);
        damage.add({pixels.x - 1, pixels.y - 1, pixels.width + 2, pixels.height + 2});
    }
    return true;
}

// Of the quads that the call pairs with the last frame's, those that are as they were.
void FrameRecord::addStillQuadsOnTexelEdges(const Call& before, const Call& now, std::size_t paired,
                                            const View& view, Damage& damage) {
    if (!now.batch.texture) return;
    const std::span<const Vertex> was(before.vertices);
    const std::span<const Vertex> is(now.vertices);
    for (std::size_t at = 0; at + 6 <= paired && !damage.isAll(); at += 6) {
        const std::span<const Vertex> quad = is.subspan(at, 6);
        if (std::ranges::equal(was.subspan(at, 6), quad) && isUprightQuad(quad) &&
            mayTexelsFallOtherwise(now, quad, view))
            damage.add(view.pixelsOf(around(quad)));
    }
}

void FrameRecord::keep(const View& view) {
    recycle(lastFrame_);
    std::swap(lastFrame_, frame_);
    lastFrameKept_ = true;
    lastView_ = view;
}

void FrameRecord::drop() {
    recycle(frame_);
    lastFrameKept_ = false;
}

// Keeps their vertices' memory for the calls of frames to come.
void FrameRecord::recycle(std::vector<Call>& calls) {
    for (Call& call : calls) {
        call.vertices.clear();
        spareVertices_.push_back(std::move(call.vertices));
    }
    calls.clear();
}

}  // namespace engine
