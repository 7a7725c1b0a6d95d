/*
 * Words an outcome briefly; kEndings is indexed by Ending, so both must keep the same order.
 */
#include "solve/Run.h"

namespace vemo::solve {

std::string Outcome::text() const {
    constexpr const char* kEndings[] = {"CRASH", "hole", "fell", "burnt", "stuck", "slow"};
    return std::string(kEndings[static_cast<int>(ending)]) + ' ' + std::to_string(stars) + '*';
}

}  // namespace vemo::solve
