/*
 * Turns the text of a source file into a tree of statements, without running anything. The parser
 * takes a line, splits it into words, sorts the words after the command into names, arguments and
 * options, and calls itself for the body if the command opens a block. The nested calls share one
 * line counter that only moves forward, so the body of an inner block is consumed before the outer
 * one goes on. Commands are not checked against a list here: one without a rule of its own just
 * gets arguments and options.
 */
#include "assetc/language/Statement.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "assetc/Files.h"
#include "assetc/SourceError.h"

namespace assetc {
namespace {

using Words = std::vector<std::string>;

// A command listed here must be closed by `end`. A `grid` is not listed because parseRows consumes
// its `end`.
const std::set<std::string> kBlockOpeners = {"frame", "part", "layer", "at", "for", "if", "proc"};
// Bare words that parseArguments turns into options with the value 1. They are barred as names
// because a variable called `wrap` could not be passed as an argument.
const std::set<std::string> kFlags = {"inside", "behind", "erase", "wrap", "centre", "corners", "across"};

bool isName(std::string_view word) {
    const auto isLetter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    return !word.empty() && !std::isdigit(word[0]) && std::ranges::all_of(word, isLetter);
}

// Splits at the spaces outside brackets and quotes, and drops the comment.
Words splitWords(const std::string& line) {
    Words words;
    int depth = 0;
    bool quoted = false;
    bool inWord = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // A '#' begins a comment at the start of a line, or anywhere if a space or the line's end
        // follows. So `let c = #ff0000` keeps its colour, while `let c = 1 # note` loses the note.
        if (!quoted && c == '#' && (words.empty() || i + 1 == line.size() || line[i + 1] == ' ')) break;
        if (c == '"') quoted = !quoted;
        // Spaces inside brackets do not separate, so `at (x + 1) 4` is three words. The quotes and
        // brackets stay in the word for the expression parser.
        if (!quoted) depth += (c == '(' || c == '[') - (c == ')' || c == ']');
        const bool separates = !quoted && depth == 0 && std::isspace(static_cast<unsigned char>(c));
        if (!separates && !inWord) words.emplace_back();
        if (!separates) words.back() += c;
        inWord = !separates;
    }
    return words;
}

// Joins the words again, so that a value that runs to the end of the line may have spaces outside
// brackets.
Expression parseRest(const Words& words, std::size_t first) {
    std::string text;
    for (std::size_t i = first; i < words.size(); ++i) text += (i == first ? "" : " ") + words[i];
    return parseExpression(text);
}

void declare(Statement& statement, const Words& words, std::size_t count) {
    if (count == 0 || words.size() <= count) throw Fault("'" + words[0] + "' needs a name");
    for (std::size_t i = 1; i <= count; ++i) {
        if (!isName(words[i]) || kFlags.contains(words[i]))
            throw Fault("'" + words[i] + "' cannot be a name");
        statement.names.push_back(words[i]);
    }
}

void parseArguments(Statement& statement, const Words& words, std::size_t first) {
    for (std::size_t i = first; i < words.size(); ++i) {
        const std::string& word = words[i];
        // The search starts at the second character, so the key is never empty and may itself be
        // '=' or another sign, as the letter of a grid.
        const std::size_t equals = word.find('=', 1);
        const std::string key = word.substr(0, equals);
        // `x=3` is an option, but `x==3` is a comparison and a word that starts with a quote is a
        // text; both become arguments. With `x>=3` the key would be `x>`, which is no name, so
        // that is an argument too.
        const bool assigns = equals != std::string::npos && word[equals + 1] != '=' && word[0] != '"';
        if (assigns && (key.size() == 1 || isName(key))) {
            statement.options[key] = parseExpression(word.substr(equals + 1));
        } else if (kFlags.contains(word)) {
            statement.options[word] = parseExpression("1");
        } else {
            statement.arguments.push_back(parseExpression(word));
        }
    }
}

void parseHead(Statement& statement, const Words& words) {
    const std::string& command = statement.command;
    if (command == "let" || command == "set" || command == "func") {
        // The '=' has to stand as a word of its own. In `func area w h = w * h` it is word 4, so
        // the three words before it are declared: the routine, then its parameters. `let` and
        // `set` take exactly one name, which puts it at word 2.
        const std::size_t equals = std::ranges::find(words, "=") - words.begin();
        if (equals == words.size() || (command != "func" && equals != 2)) {
            throw Fault("expected '" + command + " NAME = VALUE'");
        }
        declare(statement, words, equals - 1);
        statement.arguments.push_back(parseRest(words, equals + 1));
    } else if (command == "if") {
        statement.arguments.push_back(parseRest(words, 1));
    } else if (command == "proc") {
        declare(statement, words, words.size() - 1);
    } else if (command == "part" || command == "for" || command == "ramp") {
        declare(statement, words, 1);
        parseArguments(statement, words, 2);
    } else {
        parseArguments(statement, words, 1);
    }
}

class SourceParser {
public:
    explicit SourceParser(const std::filesystem::path& file) : file_(file), lines_(readLines(file)) {}

    Block parse() {
        try {
            Block block;
            // At the top level a block may end only with the file, so a closer that comes back
            // here has no opener.
            const Words closer = parseBlock(block);
            if (!closer.empty()) throw Fault("this '" + closer[0] + "' belongs to nothing");
            return block;
        } catch (const Fault& fault) {
            throw SourceError(file_, line_, fault.what());
        }
    }

private:
    // Returns the `end` or `else` line that stopped it; nothing at the end of the file.
    Words parseBlock(Block& block) {
        while (line_ < std::ssize(lines_)) {
            Words words = splitWords(lines_[line_++]);
            if (words.empty()) continue;
            if (words[0] == "end" || words[0] == "else") return words;
            block.push_back(parseStatement(words));
        }
        return {};
    }

    Statement parseStatement(const Words& words) {
        // Keeps the number of the opening line now, because parsing the body moves `line_` on.
        Statement statement{file_, line_, words[0]};
        parseHead(statement, words);
        if (statement.command == "grid") parseRows(statement);
        if (kBlockOpeners.contains(statement.command)) parseBody(statement);
        return statement;
    }

    void parseBody(Statement& statement) {
        Words closer = parseBlock(statement.body);
        if (statement.command == "if" && !closer.empty() && closer[0] == "else") {
            if (closer.size() > 1 && closer[1] == "if") {
                // Drops the `else` and parses the rest as a nested `if`. That one consumes the
                // `end`, so a single `end` closes the whole chain and none is looked for here.
                statement.otherwise.push_back(parseStatement({closer.begin() + 1, closer.end()}));
                return;
            }
            closer = parseBlock(statement.otherwise);
        }
        // Also catches an `else` after anything but an `if`, a second `else`, and the end of the
        // file, where the closer is empty.
        if (closer != Words{"end"}) failUnclosed(statement);
    }

    void parseRows(Statement& grid) {
        while (line_ < std::ssize(lines_)) {
            // Rows do not go through splitWords, which would drop a row that starts with '#' as a
            // comment.
            const Words words = splitAtSpaces(lines_[line_++]);
            if (words.size() != 1) throw Fault("a row of a grid is one word; '.' is a clear pixel");
            // A first row that reads `end` counts as pixels, so a grid that parses has at least
            // one row, and all its rows are equally wide. The `grid` command relies on both.
            if (words[0] == "end" && !grid.rows.empty()) return;
            grid.rows.push_back(words[0]);
            if (words[0].size() != grid.rows[0].size()) {
                throw Fault("this row is " + std::to_string(words[0].size()) + " wide and the first is " +
                            std::to_string(grid.rows[0].size()));
            }
        }
        failUnclosed(grid);
    }

    [[noreturn]] void failUnclosed(const Statement& statement) const {
        throw SourceError(file_, statement.line, "this '" + statement.command + "' has no 'end'");
    }

    std::filesystem::path file_;
    std::vector<std::string> lines_;
    int line_ = 0;  // the number of the line read last
};

}  // namespace

Block parseSource(const std::filesystem::path& file) {
    return SourceParser(file).parse();
}

}  // namespace assetc
