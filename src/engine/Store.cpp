#include "engine/Store.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <vector>

#include "engine/Files.h"
#include "engine/Text.h"

// The file has one key a line: its type, name and value, with tabs between them.
namespace engine {
namespace {

namespace fs = std::filesystem;

// A carriage return is escaped as well, since one at the end of a line is taken for part of its end.
constexpr std::string_view kSpecial = "\\\t\n\r";
constexpr std::string_view kEscapes = "\\tnr";
// A copy set aside is named after the file, this and a number.
constexpr std::string_view kAsideMark = ".damaged-";

// A store of a million keys is written in a fraction of a second: the plain runs between special characters
// are copied whole.
void appendEscaped(std::string& escaped, std::string_view text) {
    while (!text.empty()) {
        const std::size_t plain = std::min(text.size(), text.find_first_of(kSpecial));
        escaped.append(text.substr(0, plain));
        if (plain == text.size()) return;
        escaped += {'\\', kEscapes[kSpecial.find(text[plain])]};
        text.remove_prefix(plain + 1);
    }
}

std::optional<std::string> unescape(std::string_view escaped) {
    std::string text;
    while (!escaped.empty()) {
        const std::size_t plain = std::min(escaped.size(), escaped.find('\\'));
        text.append(escaped.substr(0, plain));
        if (plain == escaped.size()) break;
        const std::size_t special =
            plain + 1 < escaped.size() ? kEscapes.find(escaped[plain + 1]) : std::string_view::npos;
        if (special == std::string_view::npos) return std::nullopt;
        text += kSpecial[special];
        escaped.remove_prefix(plain + 2);
    }
    return text;
}

void appendLine(std::string& text, std::string_view key, const Store::Value& value) {
    const bool* flag = std::get_if<bool>(&value);
    const int* number = std::get_if<int>(&value);
    text.append(flag ? "bool" : number ? "int" : "text").append("\t");
    appendEscaped(text, key);
    text += '\t';
    if (flag) {
        text.append(*flag ? "true" : "false");
    } else if (number) {
        text.append(std::to_string(*number));
    } else {
        appendEscaped(text, std::get<std::string>(value));
    }
    text += '\n';
}

std::optional<Store::Value> parseValue(std::string_view type, std::string_view text) {
    if (type == "bool" && (text == "true" || text == "false")) return text == "true";
    if (type == "text") return unescape(text);
    if (type == "int") return parseNumber<int>(text);
    return std::nullopt;
}

// The numbers of the copies set aside beside the file, lowest first.
std::vector<unsigned long> copiesBeside(const fs::path& file) {
    const std::string prefix = file.filename().string() + std::string(kAsideMark);
    std::vector<unsigned long> numbers;
    std::error_code error;
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const std::optional<unsigned long> number = parseNumber<unsigned long>(name.substr(prefix.size()));
        if (number) numbers.push_back(*number);
    }
    std::ranges::sort(numbers);
    return numbers;
}

fs::path copyName(const fs::path& file, unsigned long number) {
    return file.string() + std::string(kAsideMark) + std::to_string(number);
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
    text.reserve(lastSize_ + lastSize_ / 8);
    for (const auto& [key, value] : values_) appendLine(text, key, value);
    lastSize_ = text.size();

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

// Returns whether the file is sound or absent. It is read a line at a time, so that a file larger than the
// memory the game may have costs it no more than kLargestFile.
bool Store::load() {
    std::ifstream stream(file_, std::ios::binary);
    std::error_code ignored;
    if (!stream) return !fs::exists(file_, ignored);

    bool sound = true;
    std::uintmax_t taken = 0;
    std::vector<char> buffer(kLongestLine + 2);
    while (taken < kLargestFile) {
        stream.getline(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const auto length = static_cast<std::size_t>(stream.gcount());
        taken += length;
        if (stream.eof()) {
            // A last line without its end may have lost digits.
            if (length > 0) sound = false;
            break;
        }
        if (stream.fail()) {
            if (length == 0) break;  // not readable at all
            sound = false;
            stream.clear();
            stream.ignore(static_cast<std::streamsize>(kLargestFile - std::min(taken, kLargestFile)), '\n');
            taken += static_cast<std::size_t>(stream.gcount());
            continue;
        }
        std::string_view line(buffer.data(), length - 1);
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
    if (taken >= kLargestFile && stream.peek() != std::char_traits<char>::eof()) {
        tooLarge_ = true;
        sound = false;
    }
    return sound && !stream.bad();
}

std::error_code Store::setAsideDamagedFile() {
    if (!damaged_) return {};
    // A second name leaves the readable keys in place until the new file is there.
    const std::vector<unsigned long> copies = copiesBeside(file_);
    const fs::path aside = copyName(file_, copies.empty() ? 1 : copies.back() + 1);
    std::error_code error;
    fs::create_hard_link(file_, aside, error);
    if (error) fs::rename(file_, aside, error);
    if (!error) {
        std::cerr << "The saved data in " << file_.string() << (tooLarge_ ? " is too large" : " is damaged")
                  << "; what could be read is kept, and the file"
                  << " is set aside as " << aside.string() << '\n';
        // The oldest copies go, so that a file damaged again and again fills no disk.
        const std::size_t kept = kCopiesKept - 1;
        for (std::size_t i = 0; i + kept < copies.size(); ++i) {
            std::error_code ignored;
            fs::remove(copyName(file_, copies[i]), ignored);
        }
    }
    if (error == std::errc::no_such_file_or_directory) error.clear();
    damaged_ = static_cast<bool>(error);
    return error;
}

}  // namespace engine
