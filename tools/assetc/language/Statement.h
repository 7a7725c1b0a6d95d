#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "assetc/language/Expression.h"

namespace assetc {

// One line of an `.art` source, with the lines up to its `end` if it opens a block.
struct Statement {
    std::filesystem::path file;
    int line = 0;
    std::string command;
    std::vector<std::string> names;  // what it declares: a variable, or a procedure and its parameters
    std::vector<Expression> arguments;
    std::map<std::string, Expression> options;
    std::vector<Statement> body;
    std::vector<Statement> otherwise;  // the `else` branch
    std::vector<std::string> rows;     // of a grid
};

using Block = std::vector<Statement>;

Block parseSource(const std::filesystem::path& file);

}  // namespace assetc
