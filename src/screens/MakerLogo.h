#pragma once

#include <array>

#include "core/Prelude.h"
#include "engine/SpriteBatch.h"

// The maker's logo with its two lines of text. The intro fades it in, and the cutscene out.
namespace vemo {

inline constexpr Color kMakerLogoBackground{30, 30, 35};

// Each sprite is scaled and anchored, and has its position in design points but no parent yet.
struct MakerLogo {
    Ref<Sprite> name;
    Ref<Sprite> emblem;
    Ref<Sprite> presents;

    std::array<Sprite*, 3> sprites() const { return {name, emblem, presents}; }
};

// Loads the sheet that is drawn for this screen's scale, and returns a batch of it.
SpriteBatch* addMakerLogoBatch(Node* parent);

// The sheet must be loaded.
MakerLogo makeMakerLogo();

}  // namespace vemo
