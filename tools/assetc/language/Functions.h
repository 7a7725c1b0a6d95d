#pragma once

#include <string>

#include "assetc/language/Interpreter.h"

namespace assetc {

// Calls one of the functions that every expression can use.
Value callBuiltIn(Interpreter& interpreter, const std::string& name, const Value::List& arguments);

}  // namespace assetc
