#pragma once

#include <span>
#include <string_view>

#include "assetc/language/Call.h"

namespace assetc {

struct Command {
    std::string_view name;
    // Its arguments as an error shows them: "[X]" may be left out, and "..." stands for any number more.
    std::string_view usage;
    // The options that it takes. "brush" stands for those of a `Brush`, "keys" for the letters of a grid.
    std::string_view options;
    void (*run)(const Call&);
};

std::span<const Command> structureCommands();
std::span<const Command> shapeCommands();
std::span<const Command> effectCommands();

// Checks a statement against its command's usage, and runs it.
void runCommand(Interpreter& interpreter, const Statement& statement);

}  // namespace assetc
