#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "assetc/picture/Picture.h"

namespace assetc {

// The folder of sources: knows which of them make which asset.
class Content {
public:
    explicit Content(std::filesystem::path root) : root_(std::move(root)) {}

    std::vector<Frame> drawSheet(const std::string& sheet) const;
    std::vector<Frame> drawImages() const;

    // Draws one source on its own. `world` may be empty.
    std::vector<Frame> drawSource(const std::filesystem::path& source, const std::string& world) const;

private:
    void draw(const std::filesystem::path& source, const std::string& world,
              std::vector<Frame>& frames) const;
    void drawFolder(const std::filesystem::path& folder, const std::string& world,
                    std::vector<Frame>& frames) const;

    std::filesystem::path root_;
};

}  // namespace assetc
