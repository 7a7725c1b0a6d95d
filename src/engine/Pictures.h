#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/Font.h"
#include "engine/SpriteFrame.h"

namespace engine {

class Files;

// The caches of textures, sprite frames and fonts. Whatever is missing or damaged comes back as null and
// is recorded in Files::missing().
class Pictures {
public:
    explicit Pictures(Files& files) : files_(files) {}

    Texture* texture(std::string_view file);
    const Font* font(std::string_view file);

    // Adds the frames of a .plist frame list and loads its texture.
    void addFrames(std::string_view frameListFile);
    void addFrame(std::string name, SpriteFrame* frame);
    SpriteFrame* frame(std::string_view name);
    // Asks without recording the name as missing.
    bool hasFrame(std::string_view name) const { return frames_.contains(name); }

    // A new autoreleased animation of those of the named frames that exist.
    FrameAnimation* animation(std::span<const std::string> frameNames, float frameDelay);

private:
    template <class T>
    using Cache = std::map<std::string, T, std::less<>>;

    Ref<Texture> loadTexture(std::string_view file);
    std::optional<Font> loadFont(std::string_view file);
    bool loadFrames(std::string_view frameListFile);

    Files& files_;
    Cache<Ref<Texture>> textures_;
    Cache<Ref<SpriteFrame>> frames_;
    Cache<std::optional<Font>> fonts_;
};

Pictures& pictures();

}  // namespace engine
