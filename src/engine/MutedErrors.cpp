/*
 * Points the standard error descriptor itself at /dev/null and later back at the saved copy, which
 * silences the whole process, C libraries included.
 */
#include "engine/MutedErrors.h"

#include <fcntl.h>
#include <unistd.h>

namespace engine {

MutedErrors::MutedErrors() : saved_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (saved_ < 0) return;
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

MutedErrors::~MutedErrors() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
}

}  // namespace engine
