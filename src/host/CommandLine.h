#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>
#include <functional>
#include <iostream>

#include "host/Launch.h"

namespace vemo {

// What the command lines of all hosts have in common.
class CommandLine : public CLI::App {
public:
    using CLI::App::App;

    void addSizeOption(SurfaceSize& size) {
        const auto read = [&size](const std::string& text) {
            const std::optional<SurfaceSize> parsed = SurfaceSize::parse(text);
            if (!parsed) throw CLI::ValidationError("--size", "expected WxH, as in 960x640");
            parsed->check();
            size = *parsed;
        };
        add_option_function<std::string>("--size", read, "In pixels (" + size.text() + ")")->type_name("WxH");
    }

    void addAssetsOption(std::filesystem::path& folder) {
        folder = defaultAssetFolder();
        add_option("--assets", folder, "The folder of assets (beside the program)")->type_name("DIR");
    }

    // Parses, then runs the program. Whatever goes wrong is one line on standard error and the status 1.
    int run(int argc, char** argv, const std::function<int()>& program) {
        try {
            parse(argc, argv);
            return program();
        } catch (const CLI::Success& request) {
            return exit(request);
        } catch (const std::exception& error) {
            std::cerr << get_name() << ": " << error.what() << '\n';
            return EXIT_FAILURE;
        }
    }
};

}  // namespace vemo
