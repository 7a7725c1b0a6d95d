#pragma once

#include <string_view>

#include "drive/Json.h"

// What a script can ask about the running game.
namespace vemo {

class HeadlessHost;

// Absent when the field does not belong to the screen on show. Throws a HostError for an unknown name.
Value readField(const HeadlessHost& host, std::string_view name);

// All fields that are present.
Fields readState(const HeadlessHost& host);

}  // namespace vemo
