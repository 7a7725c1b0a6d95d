/*
 * Turns the text of an expression into nested closures, which can be called again and again
 * without reading the text. The parser eats `rest_` from the front, and the grammar methods call
 * each other from the loosest binding down to single values. Each returns an `Expression` that
 * captures its operands by value, so the result needs neither the parser nor the text. Names stay
 * strings until evaluation, when the `Environment` looks them up, so only syntax is checked here.
 */
#include "assetc/language/Expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "assetc/SourceError.h"

namespace assetc {
namespace {

using Operand = const Value&;

// A higher precedence binds tighter. `apply` gets both operands already evaluated.
struct Operator {
    std::string_view symbol;
    int precedence;
    double (*apply)(Operand, Operand);
};

double quotient(Operand a, Operand b) {
    if (b.number() == 0) throw Fault("division by zero");
    return a.number() / b.number();
}

// The result takes the sign of the divisor: -1 % 4 has the floored quotient -1 and gives -1 + 4 =
// 3. A zero divisor ends in the `Fault` of `quotient`.
double remainder(Operand a, Operand b) {
    return a.number() - b.number() * std::floor(quotient(a, b));
}

// A symbol stands before any other that it begins with.
constexpr Operator kOperators[] = {
    {"||", 1, [](Operand a, Operand b) -> double { return a.truth() || b.truth(); }},
    {"&&", 2, [](Operand a, Operand b) -> double { return a.truth() && b.truth(); }},
    {"==", 3, [](Operand a, Operand b) -> double { return a == b; }},
    {"!=", 3, [](Operand a, Operand b) -> double { return a != b; }},
    {"<=", 3, [](Operand a, Operand b) -> double { return a.number() <= b.number(); }},
    {">=", 3, [](Operand a, Operand b) -> double { return a.number() >= b.number(); }},
    {"<", 3, [](Operand a, Operand b) -> double { return a.number() < b.number(); }},
    {">", 3, [](Operand a, Operand b) -> double { return a.number() > b.number(); }},
    {"+", 4, [](Operand a, Operand b) { return a.number() + b.number(); }},
    {"-", 4, [](Operand a, Operand b) { return a.number() - b.number(); }},
    {"*", 5, [](Operand a, Operand b) { return a.number() * b.number(); }},
    {"/", 5, quotient},
    {"%", 5, remainder},
};

Expression constant(Value value) {
    return [value = std::move(value)](Environment&) { return value; };
}

Value::List evaluateAll(const std::vector<Expression>& expressions, Environment& environment) {
    Value::List values;
    values.reserve(expressions.size());
    for (const Expression& expression : expressions) values.push_back(expression(environment));
    return values;
}

// Recursive descent, one method a level of the grammar.
class ExpressionParser {
public:
    explicit ExpressionParser(std::string_view text) : text_(text), rest_(text) {}

    Expression parse() {
        Expression expression = choice();
        skipSpaces();
        // `choice` stops at the first thing it cannot use, so `1 2` arrives here with `2` left
        // over.
        if (!rest_.empty()) fail("unexpected '" + std::string(rest_) + "'");
        return expression;
    }

private:
    Expression choice() {
        Expression condition = binary(1);
        if (!accept("?")) return condition;
        Expression yes = choice();
        expect(":");
        // Only the chosen branch is evaluated, so `x == 0 ? 0 : 1 / x` does not divide by zero.
        // The last branch is a `choice` again, which makes chained conditions group to the right.
        return
            [condition, yes, no = choice()](Environment& e) { return condition(e).truth() ? yes(e) : no(e); };
    }

    // The right side takes only operators that bind tighter than the one found, so equal ones
    // group to the left: in `8 - 3 - 2` the first right side is just 3, and the loop then takes 2
    // from 5. In `1 + 2 * 3` the right side is all of `2 * 3`.
    Expression binary(int lowestPrecedence) {
        Expression left = unary();
        while (const Operator* found = acceptOperator(lowestPrecedence)) {
            left = [found, a = std::move(left), b = binary(found->precedence + 1)](Environment& e) {
                // Both sides are evaluated, for `&&` and `||` too.
                return Value(found->apply(a(e), b(e)));
            };
        }
        return left;
    }

    Expression unary() {
        if (accept("-"))
            return [operand = unary()](Environment& e) { return Value(0 - operand(e).number()); };
        if (accept("!")) return [operand = unary()](Environment& e) { return Value(!operand(e).truth()); };
        Expression expression = primary();
        while (accept("[")) {
            expression = [source = std::move(expression), index = choice()](Environment& e) {
                // The local keeps the source from being evaluated twice, as its list is read twice
                // below. An index past either end takes the nearest item: in a list of three, -1
                // gives the first and 7 the last.
                const Value items = source(e);
                return items
                    .list()[std::clamp(index(e).whole(), 0, static_cast<int>(items.list().size()) - 1)];
            };
            expect("]");
        }
        return expression;
    }

    Expression primary() {
        if (accept("(")) {
            Expression inner = choice();
            expect(")");
            return inner;
        }
        if (accept("["))
            return [items = listUpTo("]")](Environment& e) { return Value(evaluateAll(items, e)); };
        if (accept("\"")) return quotedText();
        if (accept("#")) return constant(hexColour());
        // Digits have to be tried before `word`, which would take them for a name. The `accept`
        // calls above have already skipped the spaces.
        if (!rest_.empty() && (std::isdigit(rest_[0]) || rest_[0] == '.')) return constant(number());

        const std::string name(word());
        if (name.empty()) fail("a value is missing");
        if (!accept("(")) return [name](Environment& e) { return e.variable(name); };
        return [name, items = listUpTo(")")](Environment& e) { return e.call(name, evaluateAll(items, e)); };
    }

    // Reads at least one item, so `[]` and `f()` fail with "a value is missing".
    std::vector<Expression> listUpTo(std::string_view closer) {
        std::vector<Expression> items;
        do items.push_back(choice());
        while (accept(","));
        expect(closer);
        return items;
    }

    // Starts behind the opening quote. `"a{x}b"` becomes the pieces `a`, the expression `x`, and
    // `b`. Literal parts are cut with `take`, which keeps their spaces.
    Expression quotedText() {
        std::vector<Expression> pieces;
        for (bool closed = false; !closed;) {
            const std::size_t stop = rest_.find_first_of("\"{");
            if (stop == std::string_view::npos) fail("the text is not closed");
            pieces.push_back(constant(std::string(take(stop))));
            closed = take(1) == "\"";
            if (closed) continue;
            pieces.push_back(choice());
            expect("}");
        }
        return [pieces](Environment& e) {
            std::string text;
            for (const Expression& piece : pieces) text += piece(e).text();
            return Value(text);
        };
    }

    Colour hexColour() {
        const std::string_view digits = word();
        std::uint32_t bits = 0;
        const char* end = std::from_chars(digits.begin(), digits.end(), bits, 16).ptr;
        // `from_chars` stops at the first character that is no hex digit, so a stray letter leaves
        // `end` short of the word's end.
        if (end != digits.end() || (digits.size() != 6 && digits.size() != 8)) {
            fail("a colour is #rrggbb or #rrggbbaa");
        }
        // Six digits get full opacity as the lowest byte: ff8000 becomes ff8000ff.
        if (digits.size() == 6) bits = bits << 8 | 0xff;
        const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
        return {byte(24), byte(16), byte(8), byte(0)};
    }

    double number() {
        double value = 0;
        take(std::from_chars(rest_.begin(), rest_.end(), value).ptr - rest_.begin());
        return value;
    }

    // May return an empty word, which the callers check for. The character is taken as unsigned
    // because `isalnum` is undefined for negative values.
    std::string_view word() {
        const auto isLetter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
        return take(std::ranges::find_if_not(rest_, isLetter) - rest_.begin());
    }

    const Operator* acceptOperator(int lowestPrecedence) {
        for (const Operator& candidate : kOperators) {
            if (candidate.precedence >= lowestPrecedence && accept(candidate.symbol)) return &candidate;
        }
        return nullptr;
    }

    // Leading spaces are consumed even when the symbol does not match; the symbol itself only when
    // it does.
    bool accept(std::string_view symbol) {
        skipSpaces();
        if (!rest_.starts_with(symbol)) return false;
        take(symbol.size());
        return true;
    }

    void expect(std::string_view symbol) {
        if (!accept(symbol)) fail("expected '" + std::string(symbol) + "'");
    }

    // `count` must not exceed what is left, as `remove_prefix` requires.
    std::string_view take(std::size_t count) {
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    // When only spaces are left the search gives `npos`, which `min` cuts down to the remaining
    // length.
    void skipSpaces() { take(std::min(rest_.find_first_not_of(' '), rest_.size())); }

    [[noreturn]] void fail(const std::string& message) const {
        throw Fault(message + " in '" + std::string(text_) + "'");
    }

    // The whole text, kept for error messages while `rest_` shrinks.
    std::string_view text_;
    std::string_view rest_;
};

}  // namespace

Expression parseExpression(std::string_view text) {
    return ExpressionParser(text).parse();
}

}  // namespace assetc
