/*
 * Finds the command that a statement names, checks the statement against the command's usage text,
 * and runs it. The tables of the three command groups are merged into one map on the first call
 * and kept for later ones. The usage and option texts are thus rules as well as help: changing
 * them changes what is accepted.
 */
#include "assetc/language/Commands.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "assetc/Files.h"
#include "assetc/SourceError.h"

namespace assetc {
namespace {

// A command with its usage taken apart.
class CheckedCommand {
public:
    explicit CheckedCommand(const Command& command) : command_(command) {
        for (const std::string& word : splitAtSpaces(std::string(command.usage))) {
            if (word == "...") {
                endless_ = true;
            } else {
                // `PICTURE [X] [Y]` counts as one required and two optional words, so one to three
                // arguments pass.
                ++(word.starts_with('[') ? optional_ : required_);
            }
        }
        for (const std::string& word : splitAtSpaces(std::string(command.options))) options_.insert(word);
        if (options_.contains("brush")) {
            options_.insert({"inside", "behind", "erase", "wrap", "dither", "alpha", "over"});
        }
    }

    void run(const Call& call) const {
        if (call.count() < required_ || (!endless_ && call.count() > required_ + optional_)) {
            throw Fault("'" + call.statement.command + "' takes: " + std::string(command_.usage));
        }
        for (const auto& [name, value] : call.statement.options) {
            // Any one-letter name counts as a grid key, so it passes only if the command lists
            // "keys".
            if (options_.contains(name.size() == 1 ? "keys" : name)) continue;
            throw Fault("'" + call.statement.command + "' has no option '" + name + "'");
        }
        command_.run(call);
    }

private:
    Command command_;
    std::size_t required_ = 0;
    std::size_t optional_ = 0;
    bool endless_ = false;
    std::set<std::string> options_;
};

std::unordered_map<std::string_view, CheckedCommand> allCommands() {
    std::unordered_map<std::string_view, CheckedCommand> commands;
    for (const auto group : {structureCommands(), shapeCommands(), effectCommands()}) {
        // Keys are views into the commands' own names, which must outlive the map. If two commands
        // share a name, the first one added stays.
        for (const Command& command : group) commands.emplace(command.name, command);
    }
    return commands;
}

}  // namespace

void runCommand(Interpreter& interpreter, const Statement& statement) {
    static const auto kCommands = allCommands();
    const auto found = kCommands.find(statement.command);
    if (found == kCommands.end()) throw Fault("there is no command '" + statement.command + "'");
    found->second.run(Call(interpreter, statement));
}

}  // namespace assetc
