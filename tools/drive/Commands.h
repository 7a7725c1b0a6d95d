#pragma once

#include <iosfwd>
#include <string>

namespace vemo {

class Driver;

// Runs one line of a script. Throws a HostError with the reason when it fails.
void runCommand(Driver& driver, const std::string& line, std::ostream& output);

}  // namespace vemo
