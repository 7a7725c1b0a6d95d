#pragma once

#include <string_view>

#include "assetc/audio/Score.h"
#include "assetc/audio/ScoreLine.h"

namespace assetc {

// Applies one `field=value` word of the line.
void setVoiceField(Voice& voice, const ScoreLine& line, std::string_view assignment);

}  // namespace assetc
