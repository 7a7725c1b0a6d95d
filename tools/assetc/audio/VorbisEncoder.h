#pragma once

#include <string>

#include "assetc/audio/Sound.h"

namespace assetc {

// The bytes of an Ogg Vorbis file, the same for the same sound.
std::string encodeVorbis(const Sound& sound);

}  // namespace assetc
