#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace assetc {

// A fault in a source file, worded as compilers do so that editors can jump to it.
class SourceError : public std::runtime_error {
public:
    SourceError(const std::filesystem::path& file, int line, const std::string& message)
        : std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + message) {}
};

// A fault found by code that does not know which line asked for it. Whoever does know rethrows it.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace assetc
