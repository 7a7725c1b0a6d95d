#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "assetc/picture/Picture.h"

namespace assetc {

// What an expression yields. Asking for the wrong kind throws a `Fault`.
class Value {
public:
    using List = std::vector<Value>;

    Value(double number = 0);
    Value(Colour colour) : content_(colour) {}
    Value(std::string text) : content_(std::move(text)) {}
    Value(List list) : content_(std::make_shared<const List>(std::move(list))) {}
    Value(Picture picture);

    bool isText() const { return std::holds_alternative<std::string>(content_); }
    bool isPicture() const { return std::holds_alternative<SharedPicture>(content_); }
    bool isList() const { return std::holds_alternative<SharedList>(content_); }

    double number() const { return as<double>("a number"); }
    bool truth() const { return number() != 0; }
    Colour colour() const { return as<Colour>("a colour"); }
    const List& list() const { return *as<SharedList>("a list"); }
    const Picture& picture() const { return *as<SharedPicture>("a picture"); }

    // The number, rounded down.
    int whole() const;
    // A text, or a number written out.
    std::string text() const;
    // A list of colours, or one colour as a ramp of one.
    Ramp ramp() const;

    bool operator==(const Value&) const = default;

private:
    using SharedList = std::shared_ptr<const List>;
    using SharedPicture = std::shared_ptr<const Picture>;

    template <typename Kind>
    const Kind& as(const char* wanted) const {
        if (const auto* content = std::get_if<Kind>(&content_)) return *content;
        failExpecting(wanted);
    }
    [[noreturn]] void failExpecting(const char* wanted) const;

    std::variant<double, Colour, std::string, SharedList, SharedPicture> content_;
};

}  // namespace assetc
