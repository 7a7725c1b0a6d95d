/*
 * Turns batches of vertices into GL calls and keeps GL's viewport, projection, colour mask and
 * scissor in step with the current output, a texture or the surface. A frame runs from
 * beginFrame() through draw() to endFrame(); the surface's clearing waits for the first draw call
 * to it, or the frame's end. Whatever borrows the output or GL's state for a moment, as
 * clearSurface(), stretchReduced() and readPixels() do, ends with applyOutput(), which rebuilds it
 * from output_, view_ and reduction_.
 */
#include "engine/Painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Gl.h"
#include "engine/Quads.h"

namespace engine {
namespace {

void applyBlend(Blend blend) {
    if (blend == Blend::Replace) {
        glDisable(GL_BLEND);
        return;
    }
    // The last case multiplies the source by zero, so the vertices add no colour and only dim what
    // is there: an alpha of a quarter leaves three quarters of it.
    const GLenum source = blend == Blend::Premultiplied ? GL_ONE
                          : blend == Blend::Straight    ? GL_SRC_ALPHA
                                                        : GL_ZERO;
    glEnable(GL_BLEND);
    glBlendFunc(source, GL_ONE_MINUS_SRC_ALPHA);
}

// Calls glViewport or glScissor.
void setBox(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& box) {
    const auto whole = [](float value) { return static_cast<GLint>(std::lround(value)); };
    set(whole(box.x), whole(box.y), whole(std::max(box.width, 0.0f)), whole(std::max(box.height, 0.0f)));
}

}  // namespace

void Painter::setOutput(const Output& output) {
    output_ = output;
    if (enabled_) applyOutput();
}

void Painter::applyOutput() {
    const Size size = outputSize();
    const Rect viewport = output_.target ? Rect{0, 0, size.width, size.height} : this->viewport();
    if (output_.target) {
        output_.target->bindAsTarget();
    } else {
        framebuffers().bind(GL_FRAMEBUFFER_OES, 0);
    }
    // The size is a divisor further down, in the scale from points to pixels. The framebuffer is
    // bound by now, but the rest of GL's state stays as it was.
    if (size.width <= 0 || size.height <= 0) return;  // the surface, before the first frame

    setBox(glViewport, viewport);
    // Everything lies in one plane, where a perspective would map points to pixels just as this does.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrthof(0, size.width, 0, size.height, -1, 1);

    const GLboolean writeColor = output_.alphaOnly ? GL_FALSE : GL_TRUE;
    glColorMask(writeColor, writeColor, writeColor, GL_TRUE);

    (output_.clipped ? glEnable : glDisable)(GL_SCISSOR_TEST);
    // On a viewport 960 pixels wide at x 0, showing 480 points, a clip from x 10 and 100 wide
    // becomes a scissor box from x 20 and 200 wide.
    const Transform toPixels{
        {viewport.width / size.width, 0}, {0, viewport.height / size.height}, {viewport.x, viewport.y}};
    setBox(glScissor, toPixels.bounds(output_.clip));
}

Rect Painter::viewport() const {
    const Rect whole = view_.viewport();
    if (reduction_ == 1) return whole;
    // Halved, 961 pixels become 481, and no side falls below one pixel. The lower left corner
    // stays put.
    const auto part = [this](float pixels) {
        return std::max(std::round(pixels / static_cast<float>(reduction_)), 1.0f);
    };
    return {whole.x, whole.y, part(whole.width), part(whole.height)};
}

void Painter::setReduction(int k) {
    reduction_ = std::max(k, 1);
    if (reduction_ == 1) reduced_ = nullptr;
}

Size Painter::outputSize() const {
    return output_.target ? output_.target->size() : view_.points;
}

void Painter::beginFrame(const View& view) {
    view_ = view;
    if (enabled_) applyOutput();
    surfaceUncleared_ = enabled_;
}

void Painter::endFrame() {
    // Covers a frame without a draw call to the surface, and must come before the stretching,
    // which would otherwise copy pixels left from earlier.
    if (surfaceUncleared_) clearSurface();
    if (reduction_ > 1 && enabled_) stretchReduced();
    lastFrameDrawCalls_ = std::exchange(drawCalls_, 0);
    fill_.endFrame(view_.surface);
}

// Whatever the clip and the channels being written.
void Painter::clearSurface() {
    surfaceUncleared_ = false;
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    clear(1);
    fill_.add(view_.surface.width * view_.surface.height);
    applyOutput();
}

void Painter::clearBoxes(const std::vector<Rect>& pixels) {
    glEnable(GL_SCISSOR_TEST);
    for (const Rect& box : pixels) {
        setBox(glScissor, box);
        clear(1);
        fill_.add(box.width * box.height);
    }
    // The test stays off, even for a clipped output, until applyOutput() runs again.
    glDisable(GL_SCISSOR_TEST);
}

void Painter::clear(float alpha) {
    glClearColor(0, 0, 0, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

bool Painter::hidesWholeSurface(const Batch& batch, const Output& output,
                                std::span<const Vertex> corners) const {
    // Blending could let old pixels through, and a clip or mask could keep some. The count is
    // checked before first(6), which needs six vertices.
    if (batch.blend != Blend::Replace || output.target || output.clipped || output.alphaOnly ||
        corners.size() < 6 || !isUprightQuad(corners.first(6)))
        return false;
    // Bars beside the viewport would keep their old pixels. A reduced frame is caught here too: at
    // half size, a viewport as wide as a 960 pixel surface shrinks to 480.
    const Rect viewport = this->viewport();
    if (viewport.x > 0 || viewport.y > 0 || viewport.width < view_.surface.width ||
        viewport.height < view_.surface.height)
        return false;
    const Rect area = around(corners.first(6));
    return area.contains(Rect{0, 0, view_.points.width, view_.points.height});
}

void Painter::draw(const Batch& batch, std::span<const Vertex> vertices) {
    // A call into a texture stops at the first test and leaves the clearing pending. The flag
    // falls even when the clearing is skipped, since the quad then does its work.
    if (!output_.target && std::exchange(surfaceUncleared_, false) &&
        !hidesWholeSurface(batch, output_, vertices))
        clearSurface();
    // In a reduced frame, what the call would fill at the full size.
    fill_.count(vertices, output_, outputSize(), view_);
    drawVertices(batch, vertices);
    if (output_.target) noteInk(*output_.target, vertices);
    ++drawCalls_;
}

// Neither counted nor noted.
void Painter::drawVertices(const Batch& batch, std::span<const Vertex> vertices) {
    if (batch.texture) {
        glEnable(GL_TEXTURE_2D);
        batch.texture->bind();
        // A software renderer shades texels that it need not multiply by the colour in far fewer steps.
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, batch.untinted ? GL_REPLACE : GL_MODULATE);
    } else {
        glDisable(GL_TEXTURE_2D);
    }
    applyBlend(batch.blend);
    // There must be at least one vertex. GL reads the three attributes straight from the caller's
    // array during glDrawArrays(), stepping a whole Vertex each time.
    const Vertex& first = vertices.front();
    glVertexPointer(2, GL_FLOAT, sizeof(Vertex), &first.position);
    glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &first.coordinate);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), &first.color);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

// Neither counted as a call nor as pixels filled: the frame is counted as if drawn at the full size.
void Painter::stretchReduced() {
    const Rect drawn = viewport();
    if (!reduced_ || reduced_->size() != Size{drawn.width, drawn.height}) {
        reduced_ = make<Texture>(static_cast<int>(drawn.width), static_cast<int>(drawn.height));
    }
    // Copied while reduction_ still gives the small viewport; the quad is then drawn with a
    // reduction of 1, over the full one.
    copyViewportInto(*reduced_);
    const int k = std::exchange(reduction_, 1);
    const Output outer = std::exchange(output_, {});
    applyOutput();
    drawVertices({reduced_, Blend::Replace, true}, wholeViewQuad(view_.points));
    reduction_ = k;
    output_ = outer;
    applyOutput();
}

void Painter::copyViewportInto(Texture& texture) {
    const Rect pixels = viewport();
    texture.bind();
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLint>(pixels.x), static_cast<GLint>(pixels.y),
                        static_cast<GLsizei>(pixels.width), static_cast<GLsizei>(pixels.height));
}

Image Painter::readPixels(Texture* target, Size size) {
    Image image(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!enabled_ || image.pixels.empty()) return image;
    const Output outer = std::exchange(output_, {.target = target});
    applyOutput();
    // Four bytes a pixel make each row a multiple of four, so GL's default row alignment adds no
    // padding.
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    output_ = outer;
    applyOutput();
    return image;
}

void Painter::noteInk(Texture& target, std::span<const Vertex> vertices) const {
    const auto [left, right] =
        std::ranges::minmax(vertices, {}, [](const Vertex& v) { return v.position.x; });
    const auto [bottom, top] =
        std::ranges::minmax(vertices, {}, [](const Vertex& v) { return v.position.y; });
    // In whole pixels, and one more for what filtering spreads.
    Point low{std::floor(left.position.x) - 1, std::floor(bottom.position.y) - 1};
    // Corners from x 10.2 to 19.5 give 9 to 21. The box is not held to the target: a quad at x 0
    // starts it at -1.
    Point high{std::ceil(right.position.x) + 1, std::ceil(top.position.y) + 1};
    if (const Rect before = target.ink_.value_or(Rect()); before.width > 0) {
        low = {std::min(low.x, before.x), std::min(low.y, before.y)};
        high = {std::max(high.x, before.maxX()), std::max(high.y, before.maxY())};
    }
    target.ink_ = Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace engine
