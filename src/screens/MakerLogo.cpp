#include "screens/MakerLogo.h"

#include <algorithm>

#include "core/Drawing.h"
#include "core/Layout.h"
#include "widgets/Animation.h"

namespace vemo {
namespace {

// On a small screen the sheet is smaller too, so that one of its pixels is one of the screen's.
float sheetScale() {
    return std::min(GetOptimalScale(), 1.0f);
}

Ref<Sprite> standAt(float y, Ref<Sprite> sprite) {
    sprite->setScale(1 / sheetScale());
    sprite->setAnchor({0.5f, 0});
    sprite->setPosition(LSFix(kDesignCenter.x, y));
    return sprite;
}

}  // namespace

SpriteBatch* addMakerLogoBatch(Node* parent) {
    return addSheetBatch(parent, "sheet-intro_" + std::to_string(static_cast<int>(sheetScale() * 100)));
}

MakerLogo makeMakerLogo() {
    const std::vector<std::string> emblemFrames{"intro-logo_kettleharp.png"};
    return {.name = standAt(222, Sprite::withFrame("intro-text_kettleharp.png")),
            .emblem = standAt(280, Animation::_initme(emblemFrames, 0.05f, {.delay = -1.15f})),
            .presents = standAt(171, Sprite::withFrame("intro-text_presents.png"))};
}

}  // namespace vemo
