#include "engine/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/Gl.h"

namespace engine {
namespace {

void applyBlend(Blend blend) {
    if (blend == Blend::Replace) {
        glDisable(GL_BLEND);
        return;
    }
    const GLenum source = blend == Blend::Premultiplied ? GL_ONE
                          : blend == Blend::Straight    ? GL_SRC_ALPHA
                                                        : GL_ZERO;
    glEnable(GL_BLEND);
    glBlendFunc(source, GL_ONE_MINUS_SRC_ALPHA);
}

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

// Calls glViewport or glScissor.
void setBox(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& box) {
    const auto whole = [](float value) { return static_cast<GLint>(std::lround(value)); };
    set(whole(box.x), whole(box.y), whole(std::max(box.width, 0.0f)), whole(std::max(box.height, 0.0f)));
}

void clear(float alpha) {
    glClearColor(0, 0, 0, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

// How near a texel's edge, in texels, the centre of a pixel must be for rounding to decide which texel it
// shows; and, filtered, how near a step of the weights, in steps. Both are several times what rounding the
// corners of a quad has been seen to move.
constexpr double kTexelDoubt = 3e-4;
constexpr double kWeightDoubt = 0.05;

// A backdrop of fewer calls than this saves less than copying it costs: the first is often a plain colour.
constexpr std::size_t kLeastBackdropCalls = 2;

// Past this share of the window, cutting the quads to the changes costs more than it saves.
constexpr double kMostRedrawn = 0.8;

bool isSoftware(std::string_view renderer) {
    return renderer.find("llvmpipe") != std::string_view::npos ||
           renderer.find("softpipe") != std::string_view::npos ||
           renderer.find("Software Rasterizer") != std::string_view::npos;
}

// Whether the surface still shows the last frame when the next begins, so that a frame need draw only what
// changed. Only a software renderer is asked to keep it: there, every pixel costs, and keeping is free.
bool surfaceKeepsItsPixels() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!name || !isSoftware(name)) return false;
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

// Whether these six corners are a quad as addQuad lays it out, in one colour and with its edges upright,
// though perhaps turned by a right angle, so that any part of it is a quad too.
bool isUprightQuad(std::span<const auto> corners) {
    const auto at = [&](std::size_t i) { return corners[i].position; };
    const auto uv = [&](std::size_t i) { return corners[i].coordinate; };
    const bool level = at(0).y == at(1).y && at(0).x == at(2).x && at(1).x == at(5).x && at(2).y == at(5).y;
    const bool turned = at(0).x == at(1).x && at(0).y == at(2).y && at(1).y == at(5).y && at(2).x == at(5).x;
    return (level || turned) && at(3) == at(2) && at(4) == at(1) && uv(0).y == uv(1).y &&
           uv(0).x == uv(2).x && uv(1).x == uv(5).x && uv(2).y == uv(5).y && uv(3) == uv(2) &&
           uv(4) == uv(1) &&
           std::ranges::all_of(corners, [&](const auto& corner) { return corner.color == corners[0].color; });
}

// Calls visit(at, count, upright) for each shape of the corners, in their order: an upright quad wherever six
// corners, as quads are laid out, make one, and a triangle elsewhere.
template <typename Vertex, typename Visit>
void forEachShape(const std::vector<Vertex>& corners, Visit&& visit) {
    const bool inQuads = corners.size() % 6 == 0;
    for (std::size_t at = 0; at + 3 <= corners.size();) {
        const bool quad =
            inQuads && at % 6 == 0 && isUprightQuad(std::span<const Vertex>(corners.data() + at, 6));
        const std::size_t count = quad ? 6 : 3;
        visit(at, count, quad);
        at += count;
    }
}

template <typename Vertex>
Rect around(std::span<const Vertex> corners) {
    const auto [left, right] = std::ranges::minmax(corners, {}, [](const Vertex& v) { return v.position.x; });
    const auto [bottom, top] = std::ranges::minmax(corners, {}, [](const Vertex& v) { return v.position.y; });
    return {left.position.x, bottom.position.y, right.position.x - left.position.x,
            top.position.y - bottom.position.y};
}

// The part of an upright quad within the box, laid out the same way, or nothing.
template <typename Vertex>
bool cropQuad(std::span<const Vertex> quad, const Rect& box, std::vector<Vertex>& into) {
    // Where the box cuts an edge, as a share of the way from its first corner to the other.
    const auto cut = [](float from, float to, float low, float high) -> std::pair<float, float> {
        const float a = std::clamp((low - from) / (to - from), 0.0f, 1.0f);
        const float b = std::clamp((high - from) / (to - from), 0.0f, 1.0f);
        return std::minmax(a, b);
    };
    const Vertex& corner = quad[0];
    const Point first = quad[1].position;   // along the bottom edge of the texture
    const Point second = quad[2].position;  // along its left edge
    // Turned by a right angle, the bottom edge runs up or down.
    const bool turned = corner.position.x == first.x && corner.position.y != first.y;
    const auto [s0, s1] = turned ? cut(corner.position.y, first.y, box.y, box.maxY())
                                 : cut(corner.position.x, first.x, box.x, box.maxX());
    const auto [t0, t1] = turned ? cut(corner.position.x, second.x, box.x, box.maxX())
                                 : cut(corner.position.y, second.y, box.y, box.maxY());
    if (s1 <= s0 || t1 <= t0) return false;
    const auto at = [&](float s, float t) {
        const Point position =
            turned
                ? Point{std::lerp(corner.position.x, second.x, t), std::lerp(corner.position.y, first.y, s)}
                : Point{std::lerp(corner.position.x, first.x, s), std::lerp(corner.position.y, second.y, t)};
        return Vertex{position,
                      {std::lerp(corner.coordinate.x, quad[1].coordinate.x, s),
                       std::lerp(corner.coordinate.y, quad[2].coordinate.y, t)},
                      corner.color};
    };
    const Vertex bottomLeft = at(s0, t0);
    const Vertex bottomRight = at(s1, t0);
    const Vertex topLeft = at(s0, t1);
    into.insert(into.end(), {bottomLeft, bottomRight, topLeft, topLeft, bottomRight, at(s1, t1)});
    return true;
}

}  // namespace

// Boxes of whole pixels that never overlap, found by where they lie: each cell of a coarse grid knows the
// boxes that reach it, so that a shape is held against only the few boxes near it.
class Renderer::BoxGrid {
public:
    explicit BoxGrid(const std::vector<Rect>& boxes) : boxes_(boxes), seen_(boxes.size(), 0) {
        for (const Rect& box : boxes) bounds_ = bounds_.width > 0 ? bounds_.around(box) : box;
        columns_ = std::max(1, static_cast<int>(std::ceil(bounds_.width / kCell)));
        rows_ = std::max(1, static_cast<int>(std::ceil(bounds_.height / kCell)));
        cells_.resize(static_cast<std::size_t>(columns_) * rows_);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            forCells(boxes[i], [&](std::vector<std::size_t>& cell) { cell.push_back(i); });
        }
    }

    // Whether the area reaches a box, and whether the boxes together hold it; with each box it reaches.
    template <typename Visit>
    std::pair<bool, bool> reach(const Rect& area, Visit&& visit) {
        ++stamp_;
        float held = 0;
        forCells(area, [&](const std::vector<std::size_t>& cell) {
            for (const std::size_t i : cell) {
                if (std::exchange(seen_[i], stamp_) == stamp_) continue;
                const Rect common = boxes_[i].overlap(area);
                if (common.width <= 0 || common.height <= 0) continue;
                held += common.width * common.height;
                visit(i);
            }
        });
        return {held > 0, held >= area.width * area.height};
    }

private:
    static constexpr float kCell = 64;

    template <typename Visit>
    void forCells(const Rect& area, Visit&& visit) {
        const auto cell = [](float at, float from, int count) {
            return std::clamp(static_cast<int>(std::floor((at - from) / kCell)), 0, count - 1);
        };
        const Rect common = area.overlap(bounds_);
        if (common.width <= 0 || common.height <= 0) return;
        const int left = cell(common.x, bounds_.x, columns_);
        const int right = cell(common.maxX() - 1, bounds_.x, columns_);
        const int bottom = cell(common.y, bounds_.y, rows_);
        const int top = cell(common.maxY() - 1, bounds_.y, rows_);
        for (int row = bottom; row <= top; ++row) {
            for (int column = left; column <= right; ++column) {
                visit(cells_[static_cast<std::size_t>(row) * columns_ + column]);
            }
        }
    }

    const std::vector<Rect>& boxes_;
    Rect bounds_;
    int columns_ = 1;
    int rows_ = 1;
    std::vector<std::vector<std::size_t>> cells_;
    std::vector<unsigned> seen_;
    unsigned stamp_ = 0;
};

Renderer::Renderer(bool enabled) : enabled_(enabled) {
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
    Output output = output_;
    output.alphaOnly = true;
    withOutput(output, drawing);
}

void Renderer::withClip(const Rect& area, const Drawing& drawing) {
    Output output = output_;
    output.clipped = true;
    output.clip = area;
    withOutput(output, drawing);
}

void Renderer::withTarget(Texture* target, const Transform& transform, const Drawing& drawing) {
    // The frame's calls are drawn at its end, and those that show this target must show it as it is now.
    if (keeping_ && drawsFrom(target)) stopKeeping();
    ++target->drawings_;
    const Transform outer = std::exchange(transform_, transform);
    withOutput({.target = target}, [this, &drawing] {
        if (enabled_) clear(0);
        output_.target->ink_ = Rect();
        drawing();
    });
    transform_ = outer;
}

void Renderer::drawFrame(const View& view, const Drawing& drawing) {
    view_ = view;
    transform_ = {};
    if (enabled_) applyOutput();
    surfaceUncleared_ = enabled_;
    keeping_ = keepsSurface_;
    drawing();
    flush();
    if (keeping_) present();
    if (surfaceUncleared_) clearSurface();
    lastFrameDrawCalls_ = std::exchange(drawCalls_, 0);
    const float surfacePixels = view_.surface.width * view_.surface.height;
    lastFrameFilled_ = surfacePixels > 0 ? filled_ / surfacePixels : 0;
    filled_ = 0;
}

// Whatever the clip and the channels being written.
void Renderer::clearSurface() {
    surfaceUncleared_ = false;
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    clear(1);
    filled_ += view_.surface.width * view_.surface.height;
    applyOutput();
}

// Whether a draw call's unblended upright quads together cover every pixel of the surface, bars included, so
// that nothing drawn before it shows. The sky of a level is such a call, in a few quads side by side.
bool Renderer::hidesWholeSurface(const Batch& batch, const Output& output,
                                 const std::vector<Vertex>& corners) const {
    // Enough for a picture of a few pieces; more are seldom side by side, and checking costs.
    constexpr std::size_t kMostQuads = 16;
    if (batch.blend != Blend::Replace || output.target || output.clipped || output.alphaOnly ||
        corners.size() < 6 || corners.size() % 6 != 0)
        return false;
    const Rect viewport = view_.viewport();
    if (viewport.x > 0 || viewport.y > 0 || viewport.width < view_.surface.width ||
        viewport.height < view_.surface.height)
        return false;
    std::vector<Rect> areas;
    for (std::size_t at = 0; at < corners.size() && areas.size() < kMostQuads; at += 6) {
        const std::span<const Vertex> quad(corners.data() + at, 6);
        if (isUprightQuad(quad)) areas.push_back(toPixels(around(quad)).overlap(viewport));
    }
    return !areas.empty() && holdsEveryPixel(areas, {0, 0, view_.surface.width, view_.surface.height});
}

std::optional<std::size_t> Renderer::lastCallHidingAll() const {
    for (std::size_t i = frame_.size(); i-- > 0;) {
        if (hidesWholeSurface(frame_[i].batch, frame_[i].output, frame_[i].vertices)) return i;
    }
    return std::nullopt;
}

// Each group of six corners is taken for a quad, and its box kept within the output and its clip.
void Renderer::countFilled() {
    const auto [width, height] = outputSize();
    const Rect whole{0, 0, width, height};
    const Rect output = output_.clipped ? whole.overlap(output_.clip) : whole;
    const Rect pixels = output_.target ? whole : view_.viewport();
    const float scale = pixels.width * pixels.height / std::max(width * height, 1.0f);
    for (std::size_t i = 0; i + 6 <= vertices_.size(); i += 6) {
        const Rect shown = around(std::span<const Vertex>(vertices_.data() + i, 6)).overlap(output);
        filled_ += shown.width * shown.height * scale;
    }
}

void Renderer::finish() {
    flush();
    if (enabled_) glFinish();
}

Image Renderer::readSurface() {
    Image image = readPixels(nullptr, view_.surface);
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
    lastFrameKept_ = false;
    backdropCalls_ = 0;
    keepsSurface_ = enabled_ && surfaceKeepsItsPixels();
    if (!enabled_) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_DITHER);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    // Every primitive has one colour.
    glShadeModel(GL_FLAT);
    warmUp();
}

// A driver compiles each way of drawing at its first use, which would be a stutter in the middle of a scene.
void Renderer::warmUp() {
    // Shaped and filtered like a sheet, since that too decides what is compiled.
    const Ref<Texture> sheet = makeRef<Texture>(Image(2, 3));
    sheet->setSmooth(false);
    const View view = view_;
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
    view_ = view;
    lastFrameKept_ = false;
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
    const auto [width, height] = outputSize();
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
    if (keeping_ && !output_.target) {
        const Texture* texture = batch_.texture.get();
        frame_.push_back({batch_, output_, std::move(vertices_), texture ? texture->drawings_ : 0,
                          texture && texture->smooth_, texture && texture->repeat_});
        vertices_.clear();
        if (!spareVertices_.empty()) {
            vertices_ = std::move(spareVertices_.back());
            spareVertices_.pop_back();
        }
    } else {
        issue();
        vertices_.clear();
    }
    batch_.untinted = true;
}

// Draws the vertices under way, as they stand.
void Renderer::issue() {
    if (batch_.texture) {
        glEnable(GL_TEXTURE_2D);
        batch_.texture->bind();
        // A software renderer shades texels that it need not multiply by the colour in far fewer steps.
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, batch_.untinted ? GL_REPLACE : GL_MODULATE);
    } else {
        glDisable(GL_TEXTURE_2D);
    }
    applyBlend(batch_.blend);

    if (!output_.target && std::exchange(surfaceUncleared_, false) &&
        !hidesWholeSurface(batch_, output_, vertices_))
        clearSurface();
    countFilled();

    const Vertex& first = vertices_.front();
    glVertexPointer(2, GL_FLOAT, sizeof(Vertex), &first.position);
    glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &first.coordinate);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), &first.color);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    if (output_.target) noteInk(*output_.target);
    ++drawCalls_;
}

bool Renderer::Call::drawsLike(const Call& other) const {
    return batch.texture == other.batch.texture && batch.blend == other.batch.blend &&
           batch.untinted == other.batch.untinted && output == other.output && drawings == other.drawings &&
           smooth == other.smooth && repeat == other.repeat;
}

// Draws the frame's calls, all of them or only where they changed, and keeps them for the next frame.
void Renderer::present() {
    keeping_ = false;
    auto [damage, still] = changes();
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
    recycle(lastFrame_);
    std::swap(lastFrame_, frame_);
    lastFrameKept_ = true;
    lastView_ = view_;
    batch_ = {};
}

// Every pixel where the last frame and this one may differ: around each quad or triangle that changed, as it
// was and as it is. Calls are paired in order, and so are the quads of two calls that draw alike; the rest of
// either goes whole. And how many of the first calls draw just as the last frame's did.
Renderer::Changes Renderer::changes() const {
    Damage damage(view_.viewport());
    if (!lastFrameKept_ || lastView_.surface != view_.surface || lastView_.points != view_.points) {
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
        const std::size_t paired =
            before && now && before->drawsLike(*now) ? std::min(was.size(), is.size()) : 0;
        for (std::size_t at = 0; at + group <= std::max(was.size(), is.size()) && !damage.isAll();
             at += group) {
            const bool inWas = at + group <= was.size();
            const bool inIs = at + group <= is.size();
            const std::span<const Vertex> old =
                inWas ? std::span(was).subspan(at, group) : std::span<const Vertex>();
            const std::span<const Vertex> neu =
                inIs ? std::span(is).subspan(at, group) : std::span<const Vertex>();
            if (at + group <= paired && std::ranges::equal(old, neu)) continue;
            still = std::min(still, i);
            // A quad that moved a little is one box.
            const Rect oldBox = inWas ? around(old) : Rect();
            const Rect newBox = inIs ? around(neu) : Rect();
            const Rect common = oldBox.overlap(newBox);
            if (inWas && inIs && common.width > 0 && common.height > 0) {
                damage.add(toPixels(oldBox.around(newBox)));
                continue;
            }
            if (inWas) damage.add(toPixels(oldBox));
            if (inIs) damage.add(toPixels(newBox));
        }
    }
    return {std::move(damage), still};
}

// Copies what the surface shows into the backdrop. Drawn anywhere else than on the surface, the calls could
// land otherwise where a pixel's centre meets a texel's edge.
void Renderer::keepBackdrop(std::size_t calls) {
    const Rect pixels = view_.viewport();
    if (!backdrop_ || backdrop_->size() != Size{pixels.width, pixels.height}) {
        backdrop_ = make<Texture>(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
        backdrop_->setSmooth(false);
    }
    backdrop_->bind();
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLint>(pixels.x), static_cast<GLint>(pixels.y),
                        static_cast<GLsizei>(pixels.width), static_cast<GLsizei>(pixels.height));
    backdropCalls_ = calls;
}

// Copies the backdrop into the boxes, pixel for pixel.
void Renderer::showBackdrop(const std::vector<Rect>& boxes) {
    const auto [width, height] = view_.points;
    const std::array<Vertex, 6> whole{{{{0, 0}, {0, 0}, kWhite},
                                       {{width, 0}, {1, 0}, kWhite},
                                       {{0, height}, {0, 1}, kWhite},
                                       {{0, height}, {0, 1}, kWhite},
                                       {{width, 0}, {1, 0}, kWhite},
                                       {{width, height}, {1, 1}, kWhite}}};
    Call copy{{backdrop_, Blend::Replace, true}, {}, {}};
    for (const Rect& box : boxes) cropQuad(std::span<const Vertex>(whole), box, copy.vertices);
    if (!copy.vertices.empty()) replay(copy);
}

// Whether cutting the quad to a box might show other texels than drawing it whole. Where a texel's edge (or,
// filtered, a step of the weights of its neighbours) meets the centre of a pixel, the rounding of the
// corners decides between the two, and the corners of a part are not those of the whole.
bool Renderer::mayTexelsFallOtherwise(const Call& call, std::span<const Vertex> quad) const {
    const Texture* texture = call.batch.texture.get();
    if (!texture) return false;
    const Rect viewport = view_.viewport();
    const auto [width, height] = texture->size();
    // Along one edge of the texture: from a pixel coordinate to another, within the pixels from low to high,
    // texture coordinates from one to another, for a texture of this many texels.
    const auto ties = [&](double from, double to, double low, double high, double start, double end,
                          double texels) {
        if (from == to || start == end) return false;
        const int first = static_cast<int>(std::ceil(std::max(std::min(from, to), low) - 0.5));
        const int last = static_cast<int>(std::floor(std::min(std::max(from, to), high) - 0.5));
        int count = last - first + 1;
        // Where a pixel is a simple share of a texel, the same few fractions come round again.
        const double eighths = (end - start) * texels / (to - from) * 8;
        if (std::abs(eighths - std::round(eighths)) < 1e-6) count = std::min(count, 8);
        for (int i = 0; i < count; ++i) {
            const double centre = first + i + 0.5;
            double texel = (start + (centre - from) / (to - from) * (end - start)) * texels;
            if (call.smooth) texel = (texel - 0.5) * 256;
            if (std::abs(texel - std::round(texel)) < (call.smooth ? kWeightDoubt : kTexelDoubt)) return true;
        }
        return false;
    };
    const Point corner = quad[0].position;
    const Point first = quad[1].position;
    const Point second = quad[2].position;
    const bool turned = corner.x == first.x && corner.y != first.y;
    const auto pixelX = [&](float x) { return toPixels({x, 0, 0, 0}).x; };
    const auto pixelY = [&](float y) { return toPixels({0, y, 0, 0}).y; };
    const auto acrossX = [&](float from, float to, float start, float end, float texels) {
        return ties(pixelX(from), pixelX(to), viewport.x, viewport.maxX(), start, end, texels);
    };
    const auto acrossY = [&](float from, float to, float start, float end, float texels) {
        return ties(pixelY(from), pixelY(to), viewport.y, viewport.maxY(), start, end, texels);
    };
    const Point uv = quad[0].coordinate;
    if (turned) {
        return acrossY(corner.y, first.y, uv.x, quad[1].coordinate.x, width) ||
               acrossX(corner.x, second.x, uv.y, quad[2].coordinate.y, height);
    }
    return acrossX(corner.x, first.x, uv.x, quad[1].coordinate.x, width) ||
           acrossY(corner.y, second.y, uv.y, quad[2].coordinate.y, height);
}

// In whole pixels within the viewport, as the boxes are.
Rect Renderer::pixelsOf(std::span<const Vertex> shape, const Damage& damage) const {
    return damage.widened(toPixels(around(shape)));
}

void Renderer::replay(Call& call) {
    if (!(output_ == call.output)) {
        output_ = call.output;
        applyOutput();
    }
    batch_ = call.batch;
    std::swap(vertices_, call.vertices);
    issue();
    std::swap(vertices_, call.vertices);
}

// Only what lies in the boxes, and no pixel twice. An upright quad is drawn whole if the boxes hold it
// together, or else cut to each box that it reaches. Any other shape would move a pixel if it were cut, and
// each box that it reaches is drawn on its own, clipped to it. There a turned shape is drawn with every shape
// of the call that reaches the box, in their order. A quad whose texels might fall otherwise is drawn with
// the whole call: where a pixel's centre meets a texel's edge, the software renderer takes one texel or the
// other by what else the call holds, not by the quad alone.
void Renderer::replayWithin(Call& call, const Damage& damage, const std::vector<Rect>& boxes, BoxGrid& grid) {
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
        const bool cuttable = upright && !mayTexelsFallOtherwise(call, corners);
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

void Renderer::drawAll(std::size_t backdropCalls) {
    const Output outer = std::exchange(output_, {});
    applyOutput();
    // What lies under a call that hides the whole surface would be filled for nothing.
    const std::size_t first = lastCallHidingAll().value_or(0);
    for (std::size_t i = 0; i < frame_.size(); ++i) {
        if (i == backdropCalls && i > 0) keepBackdrop(i);
        if (i >= first) replay(frame_[i]);
    }
    if (surfaceUncleared_) clearSurface();
    output_ = outer;
    applyOutput();
}

void Renderer::drawChanges(Damage& damage) {
    std::vector<Rect> boxes;
    for (const Rect& pixels : damage.boxes()) boxes.push_back(toPoints(pixels));
    surfaceUncleared_ = false;
    const Output outer = std::exchange(output_, {});
    applyOutput();
    // Within the boxes, a call may hide what the last frame left and every call before it. The backdrop is
    // then of use only if it holds that call.
    const std::optional<std::size_t> hiding = lastCallHidingAll();
    const bool fromBackdrop = backdropCalls_ > 0 && (!hiding || *hiding < backdropCalls_);
    const std::size_t first = fromBackdrop ? backdropCalls_ : hiding.value_or(0);
    if (!boxes.empty()) {
        if (fromBackdrop) {
            showBackdrop(boxes);
        } else if (!hiding) {
            glEnable(GL_SCISSOR_TEST);
            for (const Rect& pixels : damage.boxes()) {
                setBox(glScissor, pixels);
                clear(1);
                filled_ += pixels.width * pixels.height;
            }
            glDisable(GL_SCISSOR_TEST);
        }
        BoxGrid grid(damage.boxes());
        for (std::size_t i = first; i < frame_.size(); ++i) replayWithin(frame_[i], damage, boxes, grid);
    }
    output_ = outer;
    applyOutput();
}

// The rest of the frame goes straight to the surface, and the next frame is drawn whole.
void Renderer::stopKeeping() {
    flush();
    keeping_ = false;
    drawAll();
    batch_ = {};
    recycle(frame_);
    lastFrameKept_ = false;
}

// Keeps their vertices' memory for the calls of frames to come.
void Renderer::recycle(std::vector<Call>& calls) {
    for (Call& call : calls) {
        call.vertices.clear();
        spareVertices_.push_back(std::move(call.vertices));
    }
    calls.clear();
}

bool Renderer::drawsFrom(const Texture* texture) const {
    if (!vertices_.empty() && batch_.texture == texture) return true;
    return std::ranges::any_of(frame_, [&](const Call& call) { return call.batch.texture == texture; });
}

// Between the surface's points and its pixels.
Rect Renderer::toPixels(const Rect& area) const {
    const Rect viewport = view_.viewport();
    const float sx = viewport.width / std::max(view_.points.width, 1.0f);
    const float sy = viewport.height / std::max(view_.points.height, 1.0f);
    return {viewport.x + area.x * sx, viewport.y + area.y * sy, area.width * sx, area.height * sy};
}

Rect Renderer::toPoints(const Rect& pixels) const {
    const Rect viewport = view_.viewport();
    const float sx = std::max(view_.points.width, 1.0f) / viewport.width;
    const float sy = std::max(view_.points.height, 1.0f) / viewport.height;
    return {(pixels.x - viewport.x) * sx, (pixels.y - viewport.y) * sy, pixels.width * sx,
            pixels.height * sy};
}

void Renderer::noteInk(Texture& target) const {
    const auto [left, right] =
        std::ranges::minmax(vertices_, {}, [](const Vertex& v) { return v.position.x; });
    const auto [bottom, top] =
        std::ranges::minmax(vertices_, {}, [](const Vertex& v) { return v.position.y; });
    // In whole pixels, and one more for what filtering spreads.
    Point low{std::floor(left.position.x) - 1, std::floor(bottom.position.y) - 1};
    Point high{std::ceil(right.position.x) + 1, std::ceil(top.position.y) + 1};
    if (const Rect before = target.ink_.value_or(Rect()); before.width > 0) {
        low = {std::min(low.x, before.x), std::min(low.y, before.y)};
        high = {std::max(high.x, before.maxX()), std::max(high.y, before.maxY())};
    }
    target.ink_ = Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

void Renderer::withOutput(const Output& output, const Drawing& drawing) {
    const auto switchTo = [this](const Output& next) {
        flush();
        output_ = next;
        if (enabled_) applyOutput();
    };
    const Output outer = output_;
    switchTo(output);
    drawing();
    switchTo(outer);
}

void Renderer::applyOutput() {
    const Size size = outputSize();
    const Rect viewport = output_.target ? Rect{0, 0, size.width, size.height} : view_.viewport();
    if (output_.target) {
        output_.target->bindAsTarget();
    } else {
        framebuffers().bind(GL_FRAMEBUFFER_OES, 0);
    }
    if (size.width <= 0 || size.height <= 0) return;  // the surface, before the first frame

    setBox(glViewport, viewport);
    // Everything lies in one plane, where a perspective would map points to pixels just as this does.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrthof(0, size.width, 0, size.height, -1, 1);

    const GLboolean writeColor = output_.alphaOnly ? GL_FALSE : GL_TRUE;
    glColorMask(writeColor, writeColor, writeColor, GL_TRUE);

    (output_.clipped ? glEnable : glDisable)(GL_SCISSOR_TEST);
    const Transform toPixels{
        {viewport.width / size.width, 0}, {0, viewport.height / size.height}, {viewport.x, viewport.y}};
    setBox(glScissor, toPixels.bounds(output_.clip));
}

Size Renderer::outputSize() const {
    return output_.target ? output_.target->size() : view_.points;
}

// Bottom row first.
Image Renderer::readPixels(Texture* target, Size size) {
    Image image(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!enabled_ || image.pixels.empty()) return image;
    withOutput({.target = target}, [&image] {
        glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    });
    return image;
}

}  // namespace engine
