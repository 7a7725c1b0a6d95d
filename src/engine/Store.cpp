#include "engine/Store.h"

#include <algorithm>
#include <iostream>

#include "engine/Files.h"
#include "engine/Text.h"

// The file has one key a line: its type, name and value, with tabs between them.
namespace engine {
namespace {

namespace fs = std::filesystem;

// A carriage return is escaped as well, since one at the end of a line is taken for part of its end.
constexpr std::string_view kSpecial = "\\\t\n\r";
constexpr std::string_view kEscapes = "\\tnr";

std::string escape(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        const std::size_t special = kSpecial.find(character);
        if (special == std::string_view::npos) {
            escaped += character;
        } else {
            escaped += {'\\', kEscapes[special]};
        }
    }
    return escaped;
}

std::optional<std::string> unescape(std::string_view escaped) {
    std::string text;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != '\\') {
            text += escaped[i];
            continue;
        }
        const std::size_t special = ++i < escaped.size() ? kEscapes.find(escaped[i]) : std::string_view::npos;
        if (special == std::string_view::npos) return std::nullopt;
        text += kSpecial[special];
    }
    return text;
}

std::string formatLine(std::string_view key, const Store::Value& value) {
    const auto line = [key](const char* type, const std::string& text) {
        return type + ('\t' + escape(key)) + '\t' + text + '\n';
    };
    if (const bool* flag = std::get_if<bool>(&value)) return line("bool", *flag ? "true" : "false");
    if (const int* number = std::get_if<int>(&value)) return line("int", std::to_string(*number));
    return line("text", escape(std::get<std::string>(value)));
}

std::optional<Store::Value> parseValue(std::string_view type, std::string_view text) {
    if (type == "bool" && (text == "true" || text == "false")) return text == "true";
    if (type == "text") return unescape(text);
    if (type == "int") return parseNumber<int>(text);
    return std::nullopt;
}

fs::path unusedNameBeside(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path name = file.string() + ".damaged-" + std::to_string(number);
        std::error_code ignored;
        if (!fs::exists(name, ignored)) return name;
    }
}

}  // namespace

Store::Store(fs::path file) : file_(std::move(file)) {
    if (file_.empty() || load()) return;
    damaged_ = changed_ = true;
    flush();
}

int Store::getInt(std::string_view key) const {
    const std::optional<Value> value = get(key);
    if (!value || std::holds_alternative<std::string>(*value)) return 0;
    return std::holds_alternative<int>(*value) ? std::get<int>(*value) : std::get<bool>(*value);
}

std::string Store::getString(std::string_view key) const {
    const std::optional<Value> value = get(key);
    return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value) : "";
}

std::optional<Store::Value> Store::get(std::string_view key) const {
    const auto entry = values_.find(key);
    if (entry == values_.end()) return std::nullopt;
    return entry->second;
}

void Store::set(std::string key, Value value) {
    if (get(key) == value) return;
    values_.insert_or_assign(std::move(key), std::move(value));
    changed_ = true;
}

bool Store::flush() {
    if (!changed_ || file_.empty()) return true;
    std::string text;
    for (const auto& [key, value] : values_) text += formatLine(key, value);

    std::error_code error;
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), error);
    if (!error) error = setAsideDamagedFile();
    if (!error) error = replaceFile(file_, text);
    if (error) std::cerr << "Cannot save " << file_.string() << ": " << error.message() << '\n';
    changed_ = static_cast<bool>(error);
    return !error;
}

void Store::reset() {
    values_.clear();
    if (file_.empty()) return;
    std::error_code error = setAsideDamagedFile();
    if (!error) fs::remove(file_, error);
    // Where the file will not go, the old keys must at least not come back from it.
    changed_ = static_cast<bool>(error);
    flush();
}

// Returns whether the file is sound or absent.
bool Store::load() {
    const std::optional<std::string> contents = readFile(file_);
    std::error_code ignored;
    if (!contents) return !fs::exists(file_, ignored);

    // A last line without its end may have lost digits.
    std::string_view lines = std::string_view(*contents).substr(0, contents->rfind('\n') + 1);
    bool sound = lines.size() == contents->size();
    while (!lines.empty()) {
        std::string_view line = takeUntil(lines, '\n');
        // An editor on another system may have ended the lines with CR LF.
        if (line.ends_with('\r')) line.remove_suffix(1);
        const bool hasThreeFields = std::ranges::count(line, '\t') == 2;
        const std::string_view type = takeUntil(line, '\t');
        std::optional<std::string> key = unescape(takeUntil(line, '\t'));
        std::optional<Value> value = parseValue(type, line);
        if (hasThreeFields && key && value) {
            values_.insert_or_assign(std::move(*key), std::move(*value));
        } else {
            sound = false;
        }
    }
    return sound;
}

std::error_code Store::setAsideDamagedFile() {
    if (!damaged_) return {};
    // A second name leaves the readable keys in place until the new file is there.
    const fs::path aside = unusedNameBeside(file_);
    std::error_code error;
    fs::create_hard_link(file_, aside, error);
    if (error) fs::rename(file_, aside, error);
    if (!error) {
        std::cerr << "The saved data in " << file_.string()
                  << " is damaged; what could be read is kept, and the file"
                  << " is set aside as " << aside.string() << '\n';
    }
    if (error == std::errc::no_such_file_or_directory) error.clear();
    damaged_ = static_cast<bool>(error);
    return error;
}

}  // namespace engine
