#pragma once

#include <map>
#include <set>
#include <string>

#include "drive/HeadlessHost.h"

namespace vemo {

struct TestSetup {
    SurfaceSize size;
    bool drawing = false;
    std::map<std::string, std::string> assets;        // contents by name, found ahead of the real assets
    std::set<std::string> removed;                    // real assets to do without
    std::optional<std::filesystem::path> dataFolder;  // absent: a temporary one
    bool sound = false;
};

// The assets of one test: its own, laid over the real ones.
class TestAssets {
public:
    explicit TestAssets(const TestSetup& setup);

    void writeAsset(const std::string& name, std::string_view contents) const { own_.write(name, contents); }
    void writeAsset(const std::string& name, const engine::Image& png) const { savePng(png, own_ / name); }

protected:
    HeadlessOptions hostOptions(const TestSetup& setup) const;

private:
    TempFolder own_;
};

}  // namespace vemo
