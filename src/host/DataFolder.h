#pragma once

#include <filesystem>

namespace vemo {

// The folder of saved data, held by one game at a time for as long as this lives. The hold ends with the
// process, however that ends, so a game that was killed leaves nothing to clear away.
class DataFolder {
public:
    // Makes the folder if there is none. Throws a HostError when it is not a folder that can be written in,
    // or when another game holds it; the files in it are then left as they are.
    explicit DataFolder(const std::filesystem::path& folder);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

private:
    int lock_ = -1;
};

}  // namespace vemo
