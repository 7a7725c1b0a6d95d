#pragma once

#include "drive/TempFolder.h"

namespace vemo {

// A temporary folder that is the working directory for as long as it lives. The editor saves there.
class TempWorkingFolder : public TempFolder {
public:
    TempWorkingFolder() { std::filesystem::current_path(path()); }
    ~TempWorkingFolder() {
        std::error_code ignored;
        std::filesystem::current_path(former_, ignored);
    }

private:
    std::filesystem::path former_ = std::filesystem::current_path();
};

}  // namespace vemo
