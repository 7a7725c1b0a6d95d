#pragma once

#include <SDL.h>

#include "engine/Host.h"
#include "host/desktop/Trophies.h"

namespace vemo {

// The desktop's side of the host methods. It shows no advertising, and its player counts as signed in.
class DesktopServices : public engine::Host {
public:
    // Message boxes appear over the window.
    DesktopServices(const std::filesystem::path& dataFolder, SDL_Window* window)
        : trophies_(dataFolder), window_(window) {}

    bool callStatic(const engine::HostCall& call) override;

    bool isExitRequested() const { return exitRequested_; }

private:
    void showMessage(const char* title, const std::string& text) const;

    Trophies trophies_;
    SDL_Window* window_;
    bool exitRequested_ = false;
};

// The address of a page on a site. The name can reach no other part of the address.
std::string pageAddress(std::string site, const std::string& name);

}  // namespace vemo
