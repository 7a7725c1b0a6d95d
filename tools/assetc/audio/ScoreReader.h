#pragma once

#include <filesystem>

#include "assetc/audio/Score.h"

namespace assetc {

// Reads the notation that content/audio/README.md describes.
Score readScore(const std::filesystem::path& file);

}  // namespace assetc
