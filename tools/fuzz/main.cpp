// libFuzzer's entry points. It leaves options with two dashes to us: --target=NAME, --assets=DIR and --draw.

#include <cstdint>

#include "fuzz/Targets.h"
#include "fuzz/TextMutator.h"

namespace {

using namespace vemo::fuzz;

const Target* target = nullptr;
// libFuzzer ends with exit(), and only so does the game end before the statics that it uses.
thread_local std::optional<Bench> bench;

std::optional<std::string_view> option(std::span<char*> arguments, std::string_view prefix) {
    for (const std::string_view argument : arguments) {
        if (argument.starts_with(prefix)) return argument.substr(prefix.size());
    }
    return std::nullopt;
}

}  // namespace

extern "C" {

std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::span arguments(*argv, static_cast<std::size_t>(*argc));
    target = &targetNamed(option(arguments, "--target=").value_or(""));
    bench.emplace(std::filesystem::absolute(option(arguments, "--assets=").value_or(".")),
                  option(arguments, "--draw").has_value());
    return 0;
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target->run(*bench, {reinterpret_cast<const char*>(data), size});
    return 0;
}

std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t capacity,
                                    unsigned seed) {
    if (!target->readsLines || seed % 4 == 0) return LLVMFuzzerMutate(data, size, capacity);
    char* text = reinterpret_cast<char*>(data);
    return mutateText({text, size}, seed).copy(text, capacity);
}
}
