#pragma once

#include <filesystem>
#include <string>

#include "assetc/output/Atlas.h"
#include "assetc/picture/Font.h"

namespace assetc {

void writePng(const Picture& picture, const std::filesystem::path& file);

// Writes NAME.pvr.ccz and NAME.plist.
void writeSheet(const Atlas& atlas, const std::filesystem::path& folder, const std::string& name);

// Writes NAME.fnt and its page NAME.png.
void writeFont(const Font& font, const std::filesystem::path& folder, const std::string& name);

}  // namespace assetc
