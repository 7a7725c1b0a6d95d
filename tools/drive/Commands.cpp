/*
 * Looks up the first word of a script line in a table and runs the function beside it, which takes
 * its own words from the same Arguments. Since lookup and command share one cursor, whatever is
 * left at the end was too much. That check comes after the command has run, so the command's
 * effects stand even when the line then fails.
 */
#include "drive/Commands.h"

#include <algorithm>
#include <ostream>

#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "drive/State.h"
#include "engine/Store.h"
#include "engine/Text.h"

namespace vemo {

namespace {

using engine::store;
using engine::Store;

// Holds references, so the copy that a command receives still moves the one cursor in runCommand.
struct Call {
    Driver& driver;
    Arguments& arguments;
    std::ostream& output;
};

// The text picks the type: "true" becomes a bool, "12" an int, and "abc" stays a string.
Store::Value toStoreValue(const std::string& text) {
    if (text == "true" || text == "false") return text == "true";
    if (const std::optional<int> number = engine::parseNumber<int>(text)) return *number;
    return text;
}

// At once, since whoever writes the script may be waiting for the answer.
void print(Call call, const Fields& fields) {
    call.output << toJson(fields) << '\n' << std::flush;
}

void setKey(Call call) {
    const std::string key = call.arguments.word();
    store().set(key, toStoreValue(call.arguments.words()));
}

void printKey(Call call) {
    const std::string key = call.arguments.word();
    const std::optional<Store::Value> stored = store().get(key);
    // The store's variant is another type than Value, so what it holds is converted. A key that is
    // not stored prints as null.
    const Value value = stored ? std::visit([](const auto& held) { return Value(held); }, *stored) : Value();
    print(call, {{key, value}});
}

void runUntil(Call call) {
    const std::string field = call.arguments.word();
    // One word is spared for the frame count: "until ball [1, 2] 60" gives the value "[1, 2]" and
    // the count 60.
    const std::string value = call.arguments.words(1);
    call.driver.until(field, value, call.arguments.count());
}

void expectField(Call call) {
    // Taken in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed.
    const std::string field = call.arguments.word();
    call.driver.expect(field, call.arguments.words());
}

struct Command {
    std::string_view name;
    void (*run)(Call);
};

// Lambdas without captures convert to plain function pointers, which lets the table be constexpr.
constexpr Command kCommands[] = {
    {"frames", [](Call call) { call.driver.frames(call.arguments.count()); }},
    {"until", runUntil},
    {"down", [](Call call) { call.driver.down(call.arguments.optionalPoint()); }},
    {"move", [](Call call) { call.driver.move(call.arguments.point()); }},
    {"up", [](Call call) { call.driver.up(call.arguments.optionalPoint()); }},
    {"tap", [](Call call) { call.driver.tap(call.arguments.optionalPoint()); }},
    {"back", [](Call call) { call.driver.back(); }},
    {"background", [](Call call) { call.driver.background(); }},
    {"foreground", [](Call call) { call.driver.foreground(); }},
    {"lose-context", [](Call call) { call.driver.loseContext(); }},
    {"level", [](Call call) { call.driver.level(call.arguments.level()); }},
    {"edit", [](Call call) { call.driver.edit(call.arguments.level()); }},
    {"starmap", [](Call call) { call.driver.starmap(); }},
    {"set", setKey},
    {"get", printKey},
    {"state", [](Call call) { print(call, readState(call.driver)); }},
    {"expect", expectField},
    {"shot", [](Call call) { call.driver.saveScreenshot(call.arguments.words()); }},
};

}  // namespace

void runCommand(Driver& driver, const std::string& line, std::ostream& output) {
    Arguments arguments(line);
    // An empty line, or one with only a comment, does nothing.
    if (arguments.remaining() == 0) return;
    const auto command = std::ranges::find(kCommands, arguments.word(), &Command::name);
    if (command == std::end(kCommands)) throw HostError("unknown command");
    command->run({driver, arguments, output});
    if (arguments.remaining() > 0) throw HostError("too many arguments");
}

}  // namespace vemo
