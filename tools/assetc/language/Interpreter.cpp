/*
 * Runs parsed sources one statement at a time. `run` hands each statement to `execute`, which
 * calls a procedure or a command, and expressions come back through `variable` and `call` to read
 * the same state. Scopes and canvases are stacks whose last element is the current one. A `Fault`
 * knows no place, so `run` turns it into a `SourceError` with the file and line of the statement.
 */
#include "assetc/language/Interpreter.h"

#include <algorithm>
#include <utility>

#include "assetc/SourceError.h"
#include "assetc/language/Commands.h"
#include "assetc/language/Functions.h"

namespace assetc {
namespace {

// Running files and opening scopes share this limit: level 64 still runs and level 65 is a
// `Fault`.
constexpr int kMaxDepth = 64;

// The keys are the styles that `font` accepts. Its error message lists them by hand, so change
// both together.
const std::map<std::string, std::string> kFontSources = {
    {"regular", "font-04b03_8px.font"},
    {"bold", "font-04b03_8px_bold.font"},
    {"wide", "font-silkscreen_8px_bold.font"},
};

// Counts one level of nesting, so that endless recursion is an error and not a crash.
class Nesting {
public:
    explicit Nesting(int& depth) : depth_(depth) {
        if (++depth_ > kMaxDepth) throw Fault("nested too deeply: does something call itself?");
    }
    ~Nesting() { --depth_; }

private:
    int& depth_;
};

}  // namespace

// The one scope made here is the outermost, and `define` needs it to exist. `frames` is kept by
// reference and must outlive the interpreter.
Interpreter::Interpreter(std::filesystem::path content, std::vector<Frame>& frames)
    : content_(std::move(content)), frames_(frames), scopes_(1) {
    define("clear", kClear);
}

void Interpreter::runSource(const std::filesystem::path& file, const std::string& world) {
    // The palettes come first so that the source can use them. `runFile` opens no scope, so what
    // they define stays visible afterwards.
    runShared("palettes", "interface");
    if (!world.empty()) runShared("palettes", world);
    runFile(file);
}

void Interpreter::borrow(const std::string& source, const std::string& world) {
    Interpreter lender(content_, borrowed_);
    // The lender appends its frames to `borrowed_`, while its variables and routines go when it
    // does. It starts from the current depth, so sources that borrow each other reach the limit
    // instead of recursing forever.
    lender.depth_ = depth_;
    lender.runSource(content_ / (source + ".art"), world);
}

void Interpreter::runFile(const std::filesystem::path& file) {
    const Nesting nesting(depth_);
    // A file is parsed once and run each time. The parsed blocks must stay here, as the routine
    // tables point at statements inside them; adding to a `std::map` does not move them.
    if (!sources_.contains(file)) sources_.emplace(file, parseSource(file));
    run(sources_.at(file));
}

void Interpreter::runShared(const std::string& folder, const std::string& name) {
    runFile(content_ / folder / (name + ".art"));
}

void Interpreter::run(const Block& block) {
    for (const Statement& statement : block) {
        try {
            execute(statement);
        } catch (const Fault& fault) {
            throw SourceError(statement.file, statement.line, fault.what());
        }
    }
}

void Interpreter::execute(const Statement& statement) {
    // Procedures are looked up first, so one named like a command hides that command.
    if (const auto found = procedures_.find(statement.command); found != procedures_.end()) {
        callProcedure(*found->second, statement);
    } else {
        runCommand(*this, statement);
    }
}

void Interpreter::callProcedure(const Statement& procedure, const Statement& caller) {
    if (!caller.options.empty())
        throw Fault("a procedure takes no options: call it in a 'layer' that has them");
    // Arguments are evaluated before the new scope opens, so that a parameter cannot hide a
    // caller's variable that a later argument uses.
    Value::List arguments;
    for (const Expression& argument : caller.arguments) arguments.push_back(argument(*this));
    try {
        inScope([&] {
            bindParameters(procedure, arguments);
            run(procedure.body);
        });
    } catch (const SourceError& error) {
        // Turned back into a `Fault` so that the `run` around the call adds its own place. The
        // message grows by one entry for each call on the way out.
        throw Fault("in '" + caller.command + "':\n" + error.what());
    }
}

// `names[0]` is the routine itself and the rest are its parameters, so three names mean two
// arguments.
void Interpreter::bindParameters(const Statement& routine, const Value::List& arguments) {
    const std::size_t count = routine.names.size() - 1;
    if (arguments.size() != count) {
        throw Fault("'" + routine.names[0] + "' takes " + std::to_string(count) + " arguments");
    }
    for (std::size_t i = 0; i < count; ++i) define(routine.names[i + 1], arguments[i]);
}

void Interpreter::inScope(const std::function<void()>& action) {
    const Nesting nesting(depth_);
    scopes_.emplace_back();
    action();
    scopes_.pop_back();
}

Picture Interpreter::drawOn(Canvas canvas, const Block& block) {
    canvases_.push_back(std::move(canvas));
    inScope([&] { run(block); });
    Picture drawn = std::move(canvases_.back().picture);
    canvases_.pop_back();
    return drawn;
}

// Writes to the innermost scope only: an outer variable of the same name is hidden, not changed.
// `assign` changes the nearest existing one instead, and throws if there is none.
void Interpreter::define(const std::string& name, Value value) {
    scopes_.back().insert_or_assign(name, std::move(value));
}

void Interpreter::assign(const std::string& name, Value value) {
    lookUp(name) = std::move(value);
}

// Stores a pointer, so the statement must live as long as the interpreter can call it. A later
// definition of the same name replaces the earlier.
void Interpreter::defineRoutine(const Statement& definition) {
    (definition.command == "proc" ? procedures_ : functions_)[definition.names[0]] = &definition;
}

Value Interpreter::variable(const std::string& name) {
    // `W` and `H` are answered before the scopes are searched, so a variable cannot hide them.
    if (name == "W") return canvas().picture.width();
    if (name == "H") return canvas().picture.height();
    return lookUp(name);
}

Value& Interpreter::lookUp(const std::string& name) {
    for (auto scope = scopes_.rbegin(); scope != scopes_.rend(); ++scope) {
        if (const auto found = scope->find(name); found != scope->end()) return found->second;
    }
    throw Fault("'" + name + "' is not defined");
}

Value Interpreter::call(const std::string& function, const Value::List& arguments) {
    const auto found = functions_.find(function);
    if (found == functions_.end()) return callBuiltIn(*this, function, arguments);
    Value result;
    inScope([&] {
        bindParameters(*found->second, arguments);
        // The body of a function is a single expression, evaluated while its parameters are in
        // scope.
        result = found->second->arguments[0](*this);
    });
    return result;
}

Canvas& Interpreter::canvas() {
    if (canvases_.empty()) throw Fault("there is nothing to draw on outside a 'frame' or 'part'");
    if (canvases_.back().picture.empty())
        throw Fault("a picture without a size must begin with a grid or stamp");
    return canvases_.back();
}

// Reads `canvases_` directly, because `canvas()` throws on the very state that this resolves. A
// canvas with a size is left alone.
void Interpreter::fitCanvas(int width, int height) {
    if (!canvases_.empty() && canvases_.back().picture.empty())
        canvases_.back().picture = Picture(width, height);
}

void Interpreter::addFrame(Frame frame) {
    if (std::ranges::find(frames_, frame.name, &Frame::name) != frames_.end()) {
        throw Fault("there is a frame \"" + frame.name + "\" already");
    }
    frames_.push_back(std::move(frame));
}

// The source's own frames win over borrowed ones. The reference is good only until another frame
// is added, as a growing vector may move its elements.
const Picture& Interpreter::frame(const std::string& name) const {
    for (const auto* frames : {&std::as_const(frames_), &borrowed_}) {
        const auto found = std::ranges::find(*frames, name, &Frame::name);
        if (found != frames->end()) return found->picture;
    }
    throw Fault("there is no frame \"" + name + "\" yet");
}

const Font& Interpreter::font(const std::string& style) {
    const auto source = kFontSources.find(style);
    if (source == kFontSources.end()) throw Fault("the fonts are \"regular\", \"bold\" and \"wide\"");
    // `try_emplace` constructs the font only on the first use of a style.
    return fonts_.try_emplace(style, content_ / "fonts" / source->second).first->second;
}

}  // namespace assetc
