#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "assetc/language/Statement.h"
#include "assetc/picture/Font.h"

namespace assetc {

// A picture being drawn, and where the origin of the drawing commands lies on it.
struct Canvas {
    Picture picture;
    int originX = 0;
    int originY = 0;
};

// Runs `.art` sources and holds their state. What each command does is in `Commands.h`.
class Interpreter : public Environment {
public:
    // Frames are appended to `frames`, which the sources of one sheet share.
    Interpreter(std::filesystem::path content, std::vector<Frame>& frames);

    // Runs a source from its start, with the palettes that it can count on. `world` may be empty.
    void runSource(const std::filesystem::path& file, const std::string& world);
    // Runs the source of another sheet or image, only so that `frame` finds what it draws.
    void borrow(const std::string& source, const std::string& world);
    void runFile(const std::filesystem::path& file);
    // Runs a source that is named by its folder in the content and its name without extension.
    void runShared(const std::string& folder, const std::string& name);
    void run(const Block& block);

    // Runs `action` with variables of its own. It still sees those of its callers.
    void inScope(const std::function<void()>& action);
    // Runs `block` in a scope of its own on `canvas`, and returns what it drew.
    Picture drawOn(Canvas canvas, const Block& block);

    void define(const std::string& name, Value value);
    void assign(const std::string& name, Value value);
    void defineRoutine(const Statement& definition);
    Value variable(const std::string& name) override;
    Value call(const std::string& function, const Value::List& arguments) override;

    Canvas& canvas();
    // Gives a canvas that has no size yet the size of the first thing put on it.
    void fitCanvas(int width, int height);

    void addFrame(Frame frame);
    const Picture& frame(const std::string& name) const;
    // `style` is "regular", "bold" or "wide".
    const Font& font(const std::string& style);

private:
    void execute(const Statement& statement);
    void callProcedure(const Statement& procedure, const Statement& caller);
    void bindParameters(const Statement& routine, const Value::List& arguments);
    Value& lookUp(const std::string& name);

    std::filesystem::path content_;
    std::vector<Frame>& frames_;
    std::vector<Frame> borrowed_;
    std::map<std::filesystem::path, Block> sources_;
    std::deque<std::unordered_map<std::string, Value>> scopes_;
    std::unordered_map<std::string, const Statement*> procedures_;
    std::unordered_map<std::string, const Statement*> functions_;
    std::deque<Canvas> canvases_;
    std::map<std::string, Font> fonts_;
    int depth_ = 0;  // of scopes and of sources that use each other
};

}  // namespace assetc
