/*
 * Returns two root paths that the build compiles in as macros.
 */
#include "support/Folders.h"

namespace vemo {

std::filesystem::path sourceFolder() {
    return VEMO_SOURCE_DIR;
}

std::filesystem::path buildFolder() {
    return VEMO_BUILD_DIR;
}

}  // namespace vemo
