#pragma once

#include <filesystem>

namespace assetc {

// Plays a text score and writes it as Ogg Vorbis. A faulty score throws, and writes nothing.
void compileScore(const std::filesystem::path& score, const std::filesystem::path& ogg);

}  // namespace assetc
