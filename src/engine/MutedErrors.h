#pragma once

namespace engine {

// Discards what is written to standard error for as long as it lives. The system's sound and display
// libraries complain there about each device that they try, and the player needs only the outcome.
class MutedErrors {
public:
    MutedErrors();
    MutedErrors(const MutedErrors&) = delete;
    MutedErrors& operator=(const MutedErrors&) = delete;
    ~MutedErrors();

private:
    int saved_;  // a copy of the real descriptor; negative when there is none
};

}  // namespace engine
