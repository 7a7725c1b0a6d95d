/*
 * Gives tests a small content folder on disk and ways to draw from it. Sources are written with
 * add and drawn with draw, and errorOf turns a failure into text that can be compared.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "assetc/Content.h"
#include "assetc/Files.h"

namespace assetc {

// A temporary content folder with an interface palette of three colours.
class ContentFolder : public testing::Test {
protected:
    static constexpr Colour kRed{255, 0, 0, 255};
    static constexpr Colour kGreen{0, 255, 0, 255};
    static constexpr Colour kBlue{0, 0, 255, 255};

    ContentFolder() {
        std::string pattern = testing::TempDir() + "content-XXXXXX";
        // mkdtemp writes the folder's real name over the X's, so the pattern must be a string that
        // can change.
        root = mkdtemp(pattern.data());
        add("palettes/interface.art", "let r = #ff0000\nlet g = #00ff00\nlet b = #0000ff\nkey r=r g=g b=b\n");
    }
    ~ContentFolder() override { std::filesystem::remove_all(root); }

    std::filesystem::path add(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories((root / name).parent_path());
        writeFile(root / name, text);
        return root / name;
    }

    std::vector<Frame> draw(const std::string& source) const {
        // A new Content for each call, and test.art is overwritten each time.
        return Content(root).drawSource(add("test.art", source), "");
    }

    // The message of the error that `action` ends in.
    template <typename Action>
    static std::string errorOf(Action action) {
        // Only runtime errors are caught; other exceptions go on to the test.
        try {
            action();
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "no error";
    }

    std::filesystem::path root;
};

}  // namespace assetc
