#pragma once

#include <vector>

#include "assetc/picture/Font.h"

namespace assetc {

// The frames in rows, enlarged by `zoom`, each on a chequerboard under its name and size.
Picture contactSheet(const std::vector<Frame>& frames, const Font& font, int zoom);

}  // namespace assetc
