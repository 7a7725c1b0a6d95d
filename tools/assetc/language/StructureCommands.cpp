// The commands that name things, make pictures and steer the flow.

#include "assetc/SourceError.h"
#include "assetc/language/Commands.h"

namespace assetc {
namespace {

// Valid only for commands whose head goes through declare() in the parser, which stores at least
// one name or fails.
const std::string& declaredName(const Call& call) {
    return call.statement.names[0];
}

// Draws the block on a new canvas, whose size, if it is given, starts at argument `first`.
Value drawBlock(const Call& call, std::size_t first) {
    Canvas canvas;
    // With no size the canvas starts empty. If it is still empty after the block, the conversion
    // to Value throws.
    if (call.count() > first) canvas.picture = Picture(call.whole(first), call.whole(first + 1));
    return call.interpreter.drawOn(std::move(canvas), call.statement.body);
}

// The name is argument 0, so the size starts at argument 1. For `part` the parser has already
// moved the name out of the arguments, so there it starts at 0.
void frame(const Call& call) {
    call.interpreter.addFrame({call[0].text(), drawBlock(call, 1).picture()});
}

void exportPicture(const Call& call) {
    call.interpreter.addFrame({call[0].text(), call[1].picture()});
}

void part(const Call& call) {
    call.interpreter.define(declaredName(call), drawBlock(call, 0));
}

void layer(const Call& call) {
    Canvas& below = call.canvas();
    // The new canvas has the size and origin of the one below, so coordinates mean the same inside
    // the block and the result is stamped at 0, 0. The brush works on the finished layer: shapes
    // that overlap inside it are not faded one by one.
    Canvas fresh{Picture(below.picture.width(), below.picture.height()), below.originX, below.originY};
    call.brush().stamp(below.picture, call.interpreter.drawOn(std::move(fresh), call.statement.body), 0, 0);
}

void shiftOrigin(const Call& call) {
    Canvas& canvas = call.canvas();
    // Both numbers are read before the origin moves. They are added, not assigned, so `at 5 0`
    // inside `at 10 0` draws from 15, and subtracting them brings back the outer origin.
    const int x = call.whole(0);
    const int y = call.whole(1);
    canvas.originX += x;
    canvas.originY += y;
    call.interpreter.inScope([&] { call.interpreter.run(call.statement.body); });
    canvas.originX -= x;
    canvas.originY -= y;
}

// One argument has to be a list, which is walked as it is. Otherwise the last value is included if
// a step lands on it: `5 1 -2` gives 5, 3, 1, while `5 1` has a negative count and gives nothing.
Value::List loopValues(const Call& call) {
    constexpr double kMaxRounds = 1e6;
    if (call.count() == 1) return call[0].list();
    const double first = call.number(0);
    const double step = call.count() == 3 ? call.number(2) : 1;
    // The test for zero comes first, as it guards the division.
    if (step == 0 || (call.number(1) - first) / step > kMaxRounds) throw Fault("this loop would never end");
    // whole() forgives rounding errors: from 0 to 0.3 by 0.1 the division gives slightly less than
    // 3, but the loop still reaches 0.3.
    const int last = Value((call.number(1) - first) / step).whole();
    Value::List values;
    // Multiplying instead of adding up the step keeps rounding errors from growing with the
    // rounds.
    for (int round = 0; round <= last; ++round) values.emplace_back(first + round * step);
    return values;
}

void loop(const Call& call) {
    // The values are fixed before the first round, so the body cannot change how often it runs.
    // Each round has its own scope.
    for (const Value& value : loopValues(call)) {
        call.interpreter.inScope([&] {
            call.interpreter.define(declaredName(call), value);
            call.interpreter.run(call.statement.body);
        });
    }
}

void branch(const Call& call) {
    // Unlike `for` and `at`, a branch opens no scope of its own. Without an `else` the other block
    // is empty.
    call.interpreter.run(call[0].truth() ? call.statement.body : call.statement.otherwise);
}

// Arguments may mix colours and ramps, which are joined in order. A ramp `skin` made from a ramp
// of two and one colour defines skin0, skin1 and skin2, and `skin` as the list of all three.
void ramp(const Call& call) {
    Value::List shades;
    for (std::size_t i = 0; i < call.count(); ++i) {
        for (const Colour shade : call[i].ramp()) shades.emplace_back(shade);
    }
    for (std::size_t i = 0; i < shades.size(); ++i) {
        call.interpreter.define(declaredName(call) + std::to_string(i), shades[i]);
    }
    call.interpreter.define(declaredName(call), shades);
}

// The variable that holds the colour of a grid's letter. No expression can spell its name.
std::string keyVariable(char letter) {
    return std::string("key ") + letter;
}

void key(const Call& call) {
    for (const auto& [name, colour] : call.statement.options) {
        // Longer names are skipped because grid() calls this too, and its options also include
        // those of the brush.
        if (name.size() == 1)
            call.interpreter.define(keyVariable(name[0]), colour(call.interpreter).colour());
    }
}

void grid(const Call& call) {
    const std::vector<std::string>& rows = call.statement.rows;
    Picture picture(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    // The scope holds the letters given on the grid's own line, so they do not outlast the grid.
    call.interpreter.inScope([&] {
        key(call);
        forEachPixel(picture.bounds(), [&](int x, int y) {
            if (rows[y][x] != '.')
                picture.set(x, y, call.interpreter.variable(keyVariable(rows[y][x])).colour());
        });
    });
    call.stamp(picture, call.whole(0), call.whole(1));
}

void borrow(const Call& call) {
    call.interpreter.borrow(call[0].text(), call.count() > 1 ? call[1].text() : "");
}

// Serves `proc` and `func`: the statement carries the names and either a body or a single value,
// and nothing is run yet.
void defineRoutine(const Call& call) {
    call.interpreter.defineRoutine(call.statement);
}

// The usage texts leave out a declared name, since the parser takes it. A new command that
// declares a name also needs a case in parseHead, and one with a body an entry in kBlockOpeners.
constexpr Command kCommands[] = {
    {"frame", "NAME [WIDTH] [HEIGHT]", "", frame},
    {"export", "NAME PICTURE", "", exportPicture},
    {"part", "[WIDTH] [HEIGHT]", "", part},
    {"layer", "", "brush", layer},
    {"at", "X Y", "", shiftOrigin},
    {"for", "FIRST [LAST] [STEP]", "", loop},
    {"if", "CONDITION", "", branch},
    {"proc", "", "", defineRoutine},
    {"func", "VALUE", "", defineRoutine},
    {"let", "VALUE", "", [](const Call& call) { call.interpreter.define(declaredName(call), call[0]); }},
    {"set", "VALUE", "", [](const Call& call) { call.interpreter.assign(declaredName(call), call[0]); }},
    {"use", "NAME", "", [](const Call& call) { call.interpreter.runShared("kit", call[0].text()); }},
    {"palette", "NAME", "", [](const Call& call) { call.interpreter.runShared("palettes", call[0].text()); }},
    {"borrow", "SOURCE [WORLD]", "", borrow},
    {"ramp", "COLOUR ...", "", ramp},
    {"key", "", "keys", key},
    {"grid", "[X] [Y]", "keys brush centre", grid},
};

}  // namespace

std::span<const Command> structureCommands() {
    return kCommands;
}

}  // namespace assetc
