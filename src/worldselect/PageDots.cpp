/*
 * Builds a centred row of dots and switches a dot between its two frames; the caller has to light
 * the first one.
 */
#include "worldselect/PageDots.h"

#include "core/Drawing.h"
#include "engine/Pictures.h"

namespace vemo {
namespace {

constexpr std::string_view kLitDot = "pagedot-selected.png";
constexpr std::string_view kUnlitDot = "pagedot-unselected.png";
constexpr float kDotSpacing = 44;
constexpr float kRowBottom = 36;

}  // namespace

std::vector<Ref<Sprite>> addDotRow(Node* parent, int count) {
    // There is one gap fewer than dots. On a screen 960 wide, 3 dots span 88 and stand at 436, 480
    // and 524, before LSFix.
    const float first = (ScreenSize(true).width - kDotSpacing * static_cast<float>(count - 1)) / 2;
    std::vector<Ref<Sprite>> dots;
    for (int i = 0; i < count; ++i) {
        const Point position = LSFix(first + kDotSpacing * static_cast<float>(i), kRowBottom);
        dots.push_back(CreateSprite_FrameName(kUnlitDot, position, kArtScale, {0.5f, 0}));
        parent->addChild(dots.back());
    }
    return dots;
}

void setDotLit(Sprite* dot, bool lit) {
    dot->setDisplayFrame(pictures().frame(lit ? kLitDot : kUnlitDot));
}

}  // namespace vemo
