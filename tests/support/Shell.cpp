/*
 * Runs a bash script in a temporary folder and reads its exit status and both output streams back
 * from there; also quotes paths for the shell and sets environment variables for a scope.
 */
#include "support/Shell.h"

#include <sys/wait.h>

#include <cstdlib>

#include "drive/TempFolder.h"
#include "engine/Files.h"
#include "support/Folders.h"

namespace vemo {

ShellResult runShell(const std::string& script) {
    const TempFolder folder;
    folder.write(".script", script);
    // A script that hangs is ended by timeout after 240 seconds, which then exits with status 124.
    const std::string command =
        "cd " + shellWord(folder.path()) +
        " && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy"
        " XDG_RUNTIME_DIR=\"$PWD\" XDG_DATA_HOME=\"$PWD\" PATH=" +
        shellWord(buildFolder()) + ":\"$PATH\" timeout 240 bash .script </dev/null >.output 2>.errors";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, engine::readFile(folder / ".output").value(),
            engine::readFile(folder / ".errors").value()};
}

std::string shellWord(const std::filesystem::path& path) {
    std::string word = "'";
    // A quote inside the word closes it, adds an escaped quote and reopens it: it's becomes
    // 'it'\''s'.
    for (const char character : path.string())
        word += character == '\'' ? "'\\''" : std::string(1, character);
    return word + "'";
}

ScopedVariable::ScopedVariable(const char* name, const std::string& value) : name_(name) {
    // Copied before setenv can invalidate the pointer; left empty if the variable was unset, so
    // that the destructor unsets it.
    if (const char* before = std::getenv(name)) before_ = before;
    setenv(name, value.c_str(), true);
}

ScopedVariable::~ScopedVariable() {
    before_ ? setenv(name_, before_->c_str(), true) : unsetenv(name_);
}

}  // namespace vemo
