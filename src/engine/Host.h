#pragma once

#include <string>
#include <variant>
#include <vector>

namespace engine {

// A call of a static method of one of the host's classes.
struct HostCall {
    using Argument = std::variant<bool, int, std::string>;

    std::string className;  // with slashes
    std::string method;
    std::string signature;  // in JNI's notation
    std::vector<Argument> arguments;
};

// The program that the game runs in.
class Host {
public:
    virtual ~Host() = default;

    // Returns the answer of a boolean method. A void method answers false, and so does one that the host
    // lacks, which has no effect.
    virtual bool callStatic(const HostCall& call) = 0;
};

// Answers false when the engine was given no host.
bool callHost(const HostCall& call);

}  // namespace engine
