#include "engine/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/Gl.h"

namespace engine {
namespace {

bool leavesNoTrace(Color color, Blend blend) {
    if (blend == Blend::Replace) return false;
    return blend == Blend::Premultiplied ? color == kTransparent : color.a == 0;
}

// One axis of a quad: where it lies, and the texels that it shows. `span` is negative when mirrored.
struct Axis {
    // Keeps the part that shows texels from low to high. Returns whether there is any.
    bool crop(float low, float high) {
        const float a = std::clamp((low - first) / span, 0.0f, 1.0f);
        const float b = std::clamp((high - first) / span, 0.0f, 1.0f);
        const float from = std::min(a, b);
        const float share = std::abs(b - a);
        *this = {start + length * from, length * share, first + span * from, span * share};
        return share > 0;
    }

    float start;
    float length;
    float first;
    float span;
};

// Twice what the busiest level fills drawn whole, and half as much again as the busiest editor.
constexpr double kSoftwareFillBudget = 12;
// A frame is drawn at most this much smaller.
constexpr int kMostReduction = 8;
// A reduced frame returns towards the full size only when it would fit this share of the budget there, so
// that a frame near the budget does not flicker between the two.
constexpr double kRoomToReturn = 0.7;

// The reduction that brings what a frame fills at the full size within the budget.
int reductionWithin(double filled, double budget) {
    const double k = std::ceil(std::sqrt(std::max(filled, 0.0) / budget));
    return std::clamp(static_cast<int>(k), 1, kMostReduction);
}

bool isSoftware(std::string_view renderer) {
    return renderer.find("llvmpipe") != std::string_view::npos ||
           renderer.find("softpipe") != std::string_view::npos ||
           renderer.find("Software Rasterizer") != std::string_view::npos;
}

bool drawsInSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name && isSoftware(name);
}

// TUMBLEVEMO_WHOLE_FRAMES=1 draws every frame whole, as on a surface that does not keep its pixels: what the
// frames drawn only where they changed are compared with.
bool asksForWholeFrames() {
    const char* value = std::getenv("TUMBLEVEMO_WHOLE_FRAMES");
    return value && std::string_view(value) == "1";
}

// Whether the surface still shows the last frame when the next begins, so that a frame need draw only what
// changed. Only a software renderer is asked to keep it: there, every pixel costs, and keeping is free.
bool surfaceKeepsItsPixels() {
    if (!drawsInSoftware()) return false;
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
    // Only an offscreen buffer answers this, and that is never swapped.
    EGLint largest = -1;
    eglQuerySurface(display, surface, EGL_LARGEST_PBUFFER, &largest);
    if (largest != -1) return true;
    eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
    EGLint behaviour = EGL_BUFFER_DESTROYED;
    eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour);
    return behaviour == EGL_BUFFER_PRESERVED;
}

}  // namespace

Renderer::Renderer(bool enabled) : enabled_(enabled), painter_(enabled), kept_(painter_) {
    resetContext();
}

Renderer::~Renderer() = default;

void Renderer::drawQuad(const Rect& area, Texture* texture, const Rect& source, Color color, Blend blend) {
    if (!enabled_ || !texture || source.width == 0 || source.height == 0) return;
    Axis x{area.x, area.width, source.x, source.width};
    Axis y{area.y, area.height, source.maxY(), -source.height};
    // Most of a canvas is often empty, and blending nothing costs as much as blending something.
    if (const std::optional<Rect>& ink = texture->ink_; ink && !texture->repeat_ && blend != Blend::Replace) {
        if (!x.crop(ink->x, ink->maxX()) || !y.crop(ink->y, ink->maxY())) return;
    }
    const auto [width, height] = texture->size();
    addQuad({x.start, y.start, x.length, y.length},
            {x.first / width, (y.first + y.span) / height, x.span / width, -y.span / height}, texture, color,
            blend);
}

void Renderer::fillRect(const Rect& area, const Pen& pen) {
    // Skipping the blend is what keeps full-screen backgrounds cheap on a software renderer.
    const bool covers = pen.color.a == 255 && pen.blend != Blend::Erase;
    if (enabled_) addQuad(area, {}, nullptr, pen.color, covers ? Blend::Replace : pen.blend);
}

void Renderer::fillTriangles(std::span<const Point> corners, const Pen& pen) {
    if (!enabled_) return;
    use(nullptr, pen.blend);
    for (const Point corner : corners.first(corners.size() / 3 * 3)) {
        vertices_.push_back({transform_.apply(corner), {}, pen.color});
    }
}

void Renderer::fillTriangles(std::span<const Point> corners, Texture* texture,
                             std::span<const Point> coordinates) {
    if (!enabled_ || !texture) return;
    use(texture, Blend::Premultiplied, true);
    const std::size_t count = std::min(corners.size(), coordinates.size()) / 3 * 3;
    for (std::size_t i = 0; i < count; ++i) {
        vertices_.push_back({transform_.apply(corners[i]), coordinates[i], kWhite});
    }
}

// Two triangles, so that lines of any width share a draw call with each other and with points.
void Renderer::drawLine(Point from, Point to, const Pen& pen) {
    if (!enabled_) return;
    use(nullptr, pen.blend);
    from = transform_.apply(from);
    to = transform_.apply(to);
    // Widened along one axis only, it covers the same number of pixels in every column or row.
    const bool steep = std::abs(to.y - from.y) > std::abs(to.x - from.x);
    const Point side = (steep ? Point{1, 0} : Point{0, 1}) * (pen.width / 2);
    for (const Point corner : {from - side, to - side, from + side, from + side, to - side, to + side}) {
        vertices_.push_back({corner, {}, pen.color});
    }
}

void Renderer::drawPolygon(std::span<const Point> corners, bool closed, const Pen& pen) {
    for (std::size_t i = 1; i < corners.size(); ++i) drawLine(corners[i - 1], corners[i], pen);
    if (closed && corners.size() > 2) drawLine(corners.back(), corners.front(), pen);
}

void Renderer::drawCircle(Point center, float radius, int segments, const Pen& pen) {
    if (!enabled_) return;
    const auto corner = [&](int i) {
        const float angle = toRadians(360.0f * static_cast<float>(i) / static_cast<float>(segments));
        return center + Point{std::cos(angle), std::sin(angle)} * radius;
    };
    for (int i = 0; i < segments; ++i) drawLine(corner(i), corner(i + 1), pen);
}

void Renderer::drawPoint(Point point, const Pen& pen) {
    // Like a line, a point keeps its width in pixels under any transform.
    const Transform outer = std::exchange(transform_, {.origin = transform_.apply(point)});
    if (enabled_)
        addQuad({-pen.width / 2, -pen.width / 2, pen.width, pen.width}, {}, nullptr, pen.color, pen.blend);
    transform_ = outer;
}

void Renderer::withAlphaOnly(const Drawing& drawing) {
    Output output = painter_.output();
    output.alphaOnly = true;
    withOutput(output, drawing);
}

void Renderer::withClip(const Rect& area, const Drawing& drawing) {
    Output output = painter_.output();
    output.clipped = true;
    output.clip = area;
    withOutput(output, drawing);
}

void Renderer::withTarget(Texture* target, const Transform& transform, const Drawing& drawing) {
    // The frame's calls are drawn at its end, and those that show this target must show it as it is now.
    if (keeping_ && drawsFrom(target)) stopKeeping();
    ++target->drawings_;
    const Transform outer = std::exchange(transform_, transform);
    withOutput({.target = target}, [this, target, &drawing] {
        if (enabled_) painter_.clear(0);
        target->ink_ = Rect();
        drawing();
    });
    transform_ = outer;
}

void Renderer::setCountingFilled(bool on) {
    countingAsked_ = on;
    painter_.fillCount().setOn(on || fillBudget_ > 0);
}

void Renderer::setFillBudget(double surfaces) {
    fillBudget_ = std::max(surfaces, 0.0);
    setCountingFilled(countingAsked_);
}

// From what the last frame filled.
void Renderer::chooseReduction() {
    const int current = painter_.reduction();
    int next = 1;
    if (fillBudget_ > 0) {
        const double filled = painter_.fillCount().lastFrame();
        next = reductionWithin(filled, fillBudget_);
        if (next < current) next = std::min(current, reductionWithin(filled, fillBudget_ * kRoomToReturn));
    }
    if (next == current) return;
    painter_.setReduction(next);
    // What the surface keeps is of the other size.
    kept_.reset();
}

void Renderer::drawFrame(const View& view, const Drawing& drawing) {
    chooseReduction();
    painter_.beginFrame(view);
    transform_ = {};
    keeping_ = keepsSurface_ && painter_.reduction() == 1;
    drawing();
    flush();
    if (keeping_) present();
    painter_.endFrame();
    lastFrameBatchedCalls_ = std::exchange(batchedCalls_, 0);
}

void Renderer::finish() {
    flush();
    if (enabled_) glFinish();
}

Image Renderer::readSurface() {
    Image image = readPixels(nullptr, painter_.view().surface);
    image.flipVertically();
    if (enabled_) {
        for (Color& pixel : image.pixels) pixel.a = 255;
    }
    return image;
}

Image Renderer::readTarget(Texture* target) {
    Image image = readPixels(target, target->size());
    image.flipVertically();
    return image;
}

void Renderer::backUp(Texture* target) {
    // One that has not been drawn into on this context is still what its backup says.
    if (target->framebuffer_.exists()) target->backup_ = readPixels(target, target->size());
}

void Renderer::resetContext() {
    GlName::forgetAll();
    vertices_.clear();
    kept_.reset();
    painter_.setReduction(1);
    fillBudget_ = 0;
    keepsSurface_ = enabled_ && !asksForWholeFrames() && surfaceKeepsItsPixels();
    if (!enabled_) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_DITHER);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    // Every primitive has one colour.
    glShadeModel(GL_FLAT);
    warmUp();
    painter_.fillCount().forget();
    setFillBudget(drawsInSoftware() ? kSoftwareFillBudget : 0);
}

// A driver compiles each way of drawing at its first use, which would be a stutter in the middle of a scene.
void Renderer::warmUp() {
    // Shaped and filtered like a sheet, since that too decides what is compiled.
    const Ref<Texture> sheet = makeRef<Texture>(Image(2, 3));
    sheet->setSmooth(false);
    const View view = painter_.view();
    drawFrame({{1, 1}, {1, 1}}, [&] {
        for (const Blend blend : {Blend::Premultiplied, Blend::Straight, Blend::Replace}) {
            addQuad({0, 0, 1, 1}, {}, nullptr, kBlack, blend);
        }
        // Tinted and not, blended and not.
        for (const Blend blend : {Blend::Premultiplied, Blend::Replace}) {
            for (const Color tint : {kBlack, kWhite}) addQuad({0, 0, 1, 1}, {}, sheet, tint, blend);
        }
    });
    glFinish();
    painter_.setView(view);
    kept_.record().forgetLastFrame();
}

// Whether the colour is needed is found out along the way, so that tints never split a batch.
void Renderer::use(Texture* texture, Blend blend, bool untinted) {
    if (batch_.texture != texture || batch_.blend != blend) {
        flush();
        batch_ = {texture, blend};
    }
    batch_.untinted &= untinted;
}

void Renderer::addQuad(const Rect& area, const Rect& coordinates, Texture* texture, Color color,
                       Blend blend) {
    const auto [width, height] = painter_.outputSize();
    if (leavesNoTrace(color, blend) || !transform_.bounds(area).intersects({0, 0, width, height})) return;
    use(texture, blend, color == kWhite);

    // Texture rows run downwards.
    const Vertex bottomLeft{transform_.apply({area.x, area.y}), {coordinates.x, coordinates.maxY()}, color};
    const Vertex bottomRight{
        transform_.apply({area.maxX(), area.y}), {coordinates.maxX(), coordinates.maxY()}, color};
    const Vertex topLeft{transform_.apply({area.x, area.maxY()}), {coordinates.x, coordinates.y}, color};
    const Vertex topRight{
        transform_.apply({area.maxX(), area.maxY()}), {coordinates.maxX(), coordinates.y}, color};
    vertices_.insert(vertices_.end(), {bottomLeft, bottomRight, topLeft, topLeft, bottomRight, topRight});
}

void Renderer::flush() {
    if (vertices_.empty()) return;
    ++batchedCalls_;
    if (keeping_ && !painter_.output().target) {
        kept_.record().record(batch_, painter_.output(), vertices_);
    } else {
        painter_.draw(batch_, vertices_);
        vertices_.clear();
    }
    batch_.untinted = true;
}

// The frame's calls to the surface are drawn, and kept for the next.
void Renderer::present() {
    keeping_ = false;
    kept_.present();
    batch_ = {};
}

// The rest of the frame goes straight to the surface, and the next frame is drawn whole.
void Renderer::stopKeeping() {
    flush();
    keeping_ = false;
    kept_.drawWhole();
    batch_ = {};
}

bool Renderer::drawsFrom(const Texture* texture) const {
    if (!vertices_.empty() && batch_.texture == texture) return true;
    return kept_.record().drawsFrom(texture);
}

void Renderer::withOutput(const Output& output, const Drawing& drawing) {
    const auto switchTo = [this](const Output& next) {
        flush();
        painter_.setOutput(next);
    };
    const Output outer = painter_.output();
    switchTo(output);
    drawing();
    switchTo(outer);
}

// Bottom row first.
Image Renderer::readPixels(Texture* target, Size size) {
    flush();
    return painter_.readPixels(target, size);
}

}  // namespace engine
