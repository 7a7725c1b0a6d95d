#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// Typed keys kept in one text file. An absent key reads as false, 0 or empty.
class Store {
public:
    using Value = std::variant<bool, int, std::string>;

    // Ours hold a few kilobytes. Of a larger file the lines up to this size are read, and of a longer line
    // nothing; either way the file counts as damaged.
    static constexpr std::uintmax_t kLargestFile = 64 << 20;  // bytes
    static constexpr std::size_t kLongestLine = 64 << 10;
    // Of the copies set aside, the most recent are kept.
    static constexpr int kCopiesKept = 3;

    // Reads the file. A damaged one is set aside under another name and its readable keys are kept.
    // With an empty path nothing is ever written.
    explicit Store(std::filesystem::path file);

    bool getBool(std::string_view key) const { return getInt(key) != 0; }
    int getInt(std::string_view key) const;
    std::string getString(std::string_view key) const;
    std::optional<Value> get(std::string_view key) const;

    void setBool(std::string key, bool value) { set(std::move(key), value); }
    void setInt(std::string key, int value) { set(std::move(key), value); }
    void setString(std::string key, std::string value) { set(std::move(key), std::move(value)); }
    void set(std::string key, Value value);

    const std::map<std::string, Value, std::less<>>& values() const { return values_; }

    // Replaces the file in one step. A failure is told on standard error, and the next flush tries again.
    bool flush();
    // Forgets every key and deletes the file.
    void reset();

private:
    bool load();
    std::error_code setAsideDamagedFile();

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;
    bool damaged_ = false;  // the file must be set aside before it may be replaced
    bool tooLarge_ = false;
    std::size_t lastSize_ = 0;  // of the text last written
};

Store& store();

}  // namespace engine
