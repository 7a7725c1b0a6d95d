#pragma once

#include <functional>
#include <optional>
#include <string>

#include "assetc/language/Interpreter.h"
#include "assetc/picture/Brush.h"

namespace assetc {

// A statement while it runs: its evaluated arguments, and the ways in which commands draw.
// Positions are relative to the canvas's origin.
class Call {
public:
    Call(Interpreter& interpreter, const Statement& statement)
        : interpreter(interpreter), statement(statement) {}

    std::size_t count() const { return statement.arguments.size(); }
    Value operator[](std::size_t index) const { return statement.arguments.at(index)(interpreter); }
    double number(std::size_t index) const { return (*this)[index].number(); }
    // 0 for an argument that was left out.
    int whole(std::size_t index) const { return index < count() ? (*this)[index].whole() : 0; }
    Box box(std::size_t first) const {
        return {whole(first), whole(first + 1), whole(first + 2), whole(first + 3)};
    }

    std::optional<Value> option(const std::string& name) const;
    double option(const std::string& name, double fallback) const;
    bool flag(const std::string& name) const { return option(name, 0) != 0; }
    Brush brush() const;

    Canvas& canvas() const { return interpreter.canvas(); }
    Box wholeCanvas() const;

    // Plots `colourAt` all over `box`. It sees the canvas as it was before.
    void paint(const Box& box, const std::function<Colour(int, int)>& colourAt) const;
    // Fills the pixels of `box` that `covers` accepts with the last argument: a colour or a tiled picture.
    void fill(const Box& box, const std::function<bool(int, int)>& covers) const;
    void stamp(const Picture& picture, int x, int y) const;

    Interpreter& interpreter;
    const Statement& statement;
};

}  // namespace assetc
