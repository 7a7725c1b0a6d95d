/*
 * Gives the tests their folders: two roots, and the content and asset folders derived from them.
 */
#pragma once

#include <filesystem>

namespace vemo {

std::filesystem::path sourceFolder();
std::filesystem::path buildFolder();

inline std::filesystem::path contentFolder() {
    return sourceFolder() / "content";
}
inline std::filesystem::path assetFolder() {
    return buildFolder() / "assets";
}

}  // namespace vemo
