/*
 * Makes a uniquely named folder in the system's temporary directory, writes files into it and
 * deletes the whole tree at the end.
 */
#include "drive/TempFolder.h"

#include <cstdlib>
#include <fstream>

#include "host/HostError.h"

namespace vemo {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    // mkdtemp replaces the X characters in place, so the name must be a writable string.
    std::string name = fs::temp_directory_path() / "tumblevemo-XXXXXX";
    if (!mkdtemp(name.data())) throw HostError("cannot make the folder " + name);
    path_ = name;
}

TempFolder::~TempFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

fs::path TempFolder::write(const fs::path& name, std::string_view contents) const {
    const fs::path file = path_ / name;
    // The name may contain folders, as in "data/store".
    fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    if (!(stream << contents << std::flush)) throw HostError("cannot write " + file.string());
    return file;
}

}  // namespace vemo
