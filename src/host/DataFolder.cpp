#include "host/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "host/HostError.h"

namespace vemo {

namespace fs = std::filesystem;

namespace {

// Kept in the folder once made. Only the hold on it counts, never whether it is there.
constexpr char kLockFileName[] = "lock";

std::string reasonOf(int error) {
    return std::generic_category().message(error);
}

}  // namespace

DataFolder::DataFolder(const fs::path& folder) {
    const std::string name = "the data folder " + folder.string();
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        if (fs::exists(folder, error)) throw HostError(name + " is not a folder");
        fs::create_directories(folder, error);
        if (error) throw HostError("cannot make " + name + ": " + error.message());
    }

    // The permissions do not tell (nothing stops root), so making the lock file is the test. One left by an
    // earlier game proves nothing, so the folder is asked too; that does see a file system mounted read-only.
    const fs::path lock = folder / kLockFileName;
    lock_ = open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (lock_ < 0 || access(folder.c_str(), W_OK | X_OK) != 0) {
        const int reason = errno;
        if (lock_ >= 0) close(lock_);
        throw HostError("cannot write in " + name + ": " + reasonOf(reason));
    }
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        close(lock_);
        if (reason == EWOULDBLOCK) throw HostError(name + " is in use by another game");
        throw HostError("cannot hold " + name + ": " + reasonOf(reason));
    }
}

DataFolder::~DataFolder() {
    close(lock_);
}

}  // namespace vemo
