#pragma once

#include <SDL_image.h>

#include <filesystem>
#include <memory>

// Four bytes a pixel, red first and top row first. After a failure SDL_GetError() has the reason.
[[nodiscard]] inline bool saveRgbaAsPng(const void* pixels, int width, int height,
                                        const std::filesystem::path& file) {
    constexpr int kBytesPerPixel = 4;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<void*>(pixels), width, height, 8 * kBytesPerPixel,
                                           width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}
