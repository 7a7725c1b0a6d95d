/*
 * Reads images, fonts and frame lists through Files and keeps what it makes in three maps by name.
 * Textures and fonts load on first request through cached(); fonts and frame lists fetch their
 * textures through texture(), so they share that cache, and fail if a rectangle of theirs leaves
 * the texture. Sprite frames are not loaded on request: addFrames() or addFrame() must come before
 * frame() and animation().
 */
#include "engine/Pictures.h"

#include <algorithm>

#include "engine/Files.h"
#include "engine/FrameList.h"

namespace engine {
namespace {

// Loads on the first request and remembers the outcome, a failure included.
auto& cached(auto& cache, Files& files, std::string_view file, const auto& load) {
    auto entry = cache.find(file);
    if (entry == cache.end()) {
        entry = cache.emplace(file, load()).first;
        if (!entry->second) files.reportMissing(file);
    }
    return entry->second;
}

bool allLieInside(const auto& pictures, const Texture& texture) {
    return std::ranges::all_of(pictures, [size = texture.size()](const auto& picture) {
        const Rect& rect = picture.rect;
        return std::min({rect.x, rect.y, rect.width, rect.height}) >= 0 && rect.maxX() <= size.width &&
               rect.maxY() <= size.height;
    });
}

// A picture this large is drawn in pieces, which leave out what is transparent and need no blending where
// it is opaque: a software renderer spends as long on blending as on the drawing. Smaller ones, such as
// specks, are drawn whole, in fewer corners.
constexpr float kLeastPiecedPixels = 64 * 64;

bool isLarge(const Rect& rect) {
    // Area decides, not shape: 128 by 32 pixels reaches the limit just as 64 by 64 does.
    return rect.width * rect.height >= kLeastPiecedPixels;
}

}  // namespace

Texture* Pictures::texture(std::string_view file) {
    return cached(textures_, files_, file, [&] { return loadTexture(file); });
}

const Font* Pictures::font(std::string_view file) {
    const std::optional<Font>& font = cached(fonts_, files_, file, [&] { return loadFont(file); });
    // The pointer leads into the map, whose entries are never erased and do not move as others are
    // added.
    return font ? &*font : nullptr;
}

void Pictures::addFrames(std::string_view frameListFile) {
    if (!loadFrames(frameListFile)) files_.reportMissing(frameListFile);
}

void Pictures::addFrame(std::string name, SpriteFrame* frame) {
    frames_.insert_or_assign(std::move(name), frame);
}

SpriteFrame* Pictures::frame(std::string_view name) {
    const auto entry = frames_.find(name);
    if (entry != frames_.end()) return entry->second;
    // Unlike a file's failure, this is not remembered: a frame added later under the name is
    // found.
    files_.reportMissing(name);
    return nullptr;
}

FrameAnimation* Pictures::animation(std::span<const std::string> frameNames, float frameDelay) {
    std::vector<Ref<SpriteFrame>> found;
    for (const std::string& name : frameNames) {
        if (SpriteFrame* next = frame(name)) found.emplace_back(next);
    }
    return make<FrameAnimation>(std::move(found), frameDelay);
}

Ref<Texture> Pictures::loadTexture(std::string_view file) {
    // Passed on to the texture, so it holds its own copy of the name rather than a view of the
    // caller's characters. It also refers back to this object.
    const auto load = [this, name = std::string(file)] {
        return decodeImage(files_.read(name).value_or(""));
    };
    std::optional<Image> image = load();
    return image ? makeRef<Texture>(std::move(*image), load) : nullptr;
}

std::optional<Font> Pictures::loadFont(std::string_view file) {
    std::optional<Font> font = Font::parse(files_.read(file).value_or(""));
    if (!font) return std::nullopt;
    font->page = texture(font->pageFile);
    // A missing page is reported under its own name by texture(), and the font file is then
    // reported as well.
    if (!font->page || !allLieInside(font->glyphs, *font->page)) return std::nullopt;
    return font;
}

bool Pictures::loadFrames(std::string_view frameListFile) {
    std::optional<FrameList> list = FrameList::parse(files_.read(frameListFile).value_or(""));
    if (!list) return false;
    Texture* sheet = texture(list->textureFile);
    // Checked before any frame is added, so a damaged list adds none, though a texture that loaded
    // stays cached.
    if (!sheet || !allLieInside(list->frames, *sheet)) return false;
    for (FrameList::Frame& frame : list->frames) {
        const Ref<SpriteFrame> made = makeRef<SpriteFrame>(sheet, frame.rect);
        if (isLarge(frame.rect)) made->pieces = sheet->inkedPieces(frame.rect);
        addFrame(std::move(frame.name), made.get());
    }
    return true;
}

}  // namespace engine
