#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "assetc/language/Value.h"

namespace assetc {

// What the names in an expression stand for.
class Environment {
public:
    virtual ~Environment() = default;
    virtual Value variable(const std::string& name) = 0;
    virtual Value call(const std::string& function, const Value::List& arguments) = 0;
};

using Expression = std::function<Value(Environment&)>;

// Parses once what may be evaluated for every pixel of a picture. Throws a `Fault` on bad syntax.
Expression parseExpression(std::string_view text);

}  // namespace assetc
