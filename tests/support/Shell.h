#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vemo {

struct ShellResult {
    int status = -1;
    std::string output;
    std::string errors;
};

// Runs a bash script in an empty folder, with the built programs on its path and without a display.
ShellResult runShell(const std::string& script);

std::string shellWord(const std::filesystem::path& path);

// Sets an environment variable for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value);
    ScopedVariable(const ScopedVariable&) = delete;
    ~ScopedVariable();

private:
    const char* name_;
    std::optional<std::string> before_;
};

}  // namespace vemo
