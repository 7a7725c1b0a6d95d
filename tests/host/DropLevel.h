#pragma once

#include "core/Assets.h"
#include "drive/TempFolder.h"
#include "host/Launch.h"
#include "support/Folders.h"

namespace vemo {

// Once freed, its ball falls straight into the hole.
inline const LevelId kDropLevel{"upthehills", 1};

// The real assets, all in one folder as the programs want them, with the drop level in the first one's place.
class DropLevelAssets : public TempFolder {
public:
    DropLevelAssets() {
        std::filesystem::copy(assetFolder(), path());
        write(levelFileName(kDropLevel.world, kDropLevel.number),
              "general\nsize 960 640\nstart 480 400\nfinish 480 300\ndone\n");
    }
};

}  // namespace vemo
