#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "drive/HeadlessHost.h"
#include "drive/Json.h"
#include "host/HostError.h"
#include "host/Launch.h"

namespace vemo {

// Plays the real game, from its start. Whatever fails throws a HostError.
class Driver : public HeadlessHost {
public:
    explicit Driver(HeadlessOptions options);

    // Ends the game and starts it anew on the same data.
    void restart();

    // Runs the commands of a script (see README.md), and prints what they print.
    void run(std::istream& script, std::ostream& output);
    // Returns what they print.
    std::string run(const std::string& script);

    // Each opens the screen directly and runs until the fade has ended.
    void level(const LevelId& level);
    void edit(const LevelId& level);
    void starmap();

    // A value is written as in a script: JSON, in which a text needs no quotes.
    void until(std::string_view field, std::string_view value, int mostFrames);
    void expect(std::string_view field, std::string_view value) const;
    bool fieldIs(std::string_view field, std::string_view value) const;

    // A field of the state, as in state<int>("stars").
    template <class T>
    T state(std::string_view name) const {
        const Value value = field(name);
        if (!std::holds_alternative<T>(value)) throw HostError(describe(name));
        return std::get<T>(value);
    }
    Value field(std::string_view name) const;

private:
    void restorePictures() override;
    void finishFade();
    std::string describe(std::string_view field) const;
};

}  // namespace vemo
