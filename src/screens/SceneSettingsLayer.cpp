/*
 * Builds the settings screen and turns its buttons into changes of the store and the music. A
 * press on a switch ends in switchMusic or switchSound, which change the picture and the stored
 * flag together. Initiate sends the stored state through those same two methods, so the switches
 * must have been built by then. The reset confirmation is built along with the rest and is only
 * shown and hidden later.
 */
#include "screens/SceneSettingsLayer.h"

#include "core/Drawing.h"
#include "core/FadeMusic.h"
#include "core/Navigation.h"
#include "core/Sound.h"
#include "core/StoreKeys.h"
#include "engine/Audio.h"
#include "engine/Director.h"

namespace vemo {
namespace {

constexpr Point kByCentre{0.5f, 0.5f};
constexpr Point kByFoot{0.5f, 0};
constexpr Point kByLowerLeft{0, 0};
constexpr Point kByLowerRight{1, 0};

constexpr float kBackButtonInset = 28;
// One face in the credits: its picture, its place across the screen, and the method of CreditFaces
// that a touch calls.
struct Face {
    const char* name;
    float x;
    void (CreditFaces::*touch)();
};

constexpr Face kFaces[] = {
    {"face1", 152, &CreditFaces::TouchFace1},
    {"face2", 480, &CreditFaces::TouchFace2},
    {"face3", 796, &CreditFaces::TouchFace3},
};

constexpr float kCaptionAboveFace = 132;

// A screen larger than this both ways has room for a frame around the settings.
constexpr Size kLargestFramelessScreen{1024, 852};
constexpr float kWidestThinFrameScreen = 1200;

// Both sides must be larger, and an equal one does not count: 1280 by 800 gets no frame, 1100 by
// 900 gets the thin one and 1366 by 1024 the wide one.
bool hasRoomForFrame() {
    const Size screen = ScreenSize(true);
    return screen.width > kLargestFramelessScreen.width && screen.height > kLargestFramelessScreen.height;
}

// The name is the middle of the frame's name: "title" stands for "settings-title.png".
Sprite* addPicture(Node* parent, const std::string& name, Point position, Point anchor = kByCentre) {
    Sprite* sprite = CreateSprite_FrameName("settings-" + name + ".png", position, kArtScale, anchor);
    parent->addChild(sprite);
    return sprite;
}

}  // namespace

bool SceneSettingsLayer::init() {
    setKeypadEnabled(true);
    setTouchEnabled(true);
    return true;
}

void SceneSettingsLayer::Initiate(Layer* dialogLayer) {
    dialogLayer_ = dialogLayer;
    // Comes first, because most of the steps below add their pictures to this batch.
    settingsBatch_ = addSheetBatch(this, "sheet-settings", 1);

    addBackButton();
    addBackground();
    addCredits();
    addPicture(settingsBatch_, "title", {480, 576}, kByFoot);
    AddButtonMusic();
    AddButtonSound();
    AddButtonResetData();
    AddResetDialog();

    // The stored flags say "disabled", so they are turned round here. This hides one picture of
    // each switch and makes the music match its flag.
    switchMusic(!GetIsMusicDisabled());
    switchSound(!GetIsSoundDisabled());
}

void SceneSettingsLayer::addBackButton() {
    // The screen's upper left corner, moved in by the inset. Taking off the offset turns it into a
    // position on this layer, which is fitted to the design area.
    const Point corner = Point{kBackButtonInset, ScreenSize(true).height - kBackButtonInset} - GetOffsetXY();
    Sprite* back = CreateSprite_FrameName("hud-btn_back.png", LSFix(corner), kArtScale, {0, 1});
    addChild(back, 5);
    buttons.push_back(ButtonControl::init(back, ActionReturnToWorld, this, {.delegate = &buttonDelegate}));
}

// Each tile is a single column of pixels, stretched across the screen.
void SceneSettingsLayer::addBackground() {
    if (hasRoomForFrame()) {
        const bool wide = ScreenSize(true).width > kWidestThinFrameScreen;
        addPicture(settingsBatch_, "bg_tile", kDesignCenter)->setScale(5120, kArtScale);
        addPicture(settingsBatch_, wide ? "frame_wide" : "frame_thin", {480, 324});
    } else {
        addPicture(settingsBatch_, "noframe_bg_tile", kDesignCenter)->setScale(1400, kArtScale);
        addPicture(settingsBatch_, "noise", kDesignCenter);
    }
}

// The faces peep over the frame's lower edge, or else over the screen's.
void SceneSettingsLayer::addCredits() {
    // Height 0 is the lower edge of the design area, and the screen's own edge lies below it by
    // the offset. With an offset of 40 the faces stand at -40 and their captions at 92.
    const float baseLine = hasRoomForFrame() ? 0 : -GetOffsetXY().y;
    for (const auto& [name, x, touch] : kFaces) {
        Sprite* sprite = addPicture(settingsBatch_, name, {x, baseLine}, kByFoot);
        addPicture(settingsBatch_, std::string(name) + "_text", {x, baseLine + kCaptionAboveFace}, kByFoot);
        // The button calls straight into faces_, a member of this layer, so it must not be used
        // after the layer is gone.
        buttons.push_back(ButtonControl::init(sprite, std::bind_front(touch, &faces_),
                                              {.delegate = &buttonDelegate, .clickSound = ""}));
    }
    addPicture(settingsBatch_, "text_credits", {480, 236}, kByFoot);
}

void SceneSettingsLayer::AddButtonMusic() {
    musicSwitch_ = addSwitch("btn_music", {428, 468}, &SceneSettingsLayer::DisableMusic,
                             &SceneSettingsLayer::EnableMusic);
}

void SceneSettingsLayer::AddButtonSound() {
    soundSwitch_ = addSwitch("btn_sound", {852, 468}, &SceneSettingsLayer::DisableSound,
                             &SceneSettingsLayer::EnableSound);
}

void SceneSettingsLayer::AddButtonResetData() {
    addButton(addPicture(settingsBatch_, "btn_resetdata", {480, 364}, kByFoot),
              &SceneSettingsLayer::ShowResetDataConfirm);
}

void SceneSettingsLayer::AddResetDialog() {
    addPicture(dialogLayer_, "confirmreset", kDesignCenter);
    addButton(addPicture(dialogLayer_, "btn_cancel", {128, 220}, kByLowerLeft),
              &SceneSettingsLayer::HideResetDataConfirm);
    addButton(addPicture(dialogLayer_, "btn_reset", {832, 220}, kByLowerRight),
              &SceneSettingsLayer::ResetData);
}

// The "on" picture gets the action that turns off, as it is the one in view while the setting is
// on. Both pictures are visible until show() is called.
SceneSettingsLayer::Switch SceneSettingsLayer::addSwitch(const std::string& name, Point position,
                                                         Press turnOff, Press turnOn) {
    return {addButton(addPicture(settingsBatch_, name + "_on", position, kByLowerRight), turnOff),
            addButton(addPicture(settingsBatch_, name + "_off", position, kByLowerRight), turnOn)};
}

// Hands the sprite back, so that addSwitch can make the button and keep its sprite in one step.
Sprite* SceneSettingsLayer::addButton(Sprite* sprite, Press press) {
    buttons.push_back(
        ButtonControl::init(sprite, std::bind_front(press, this), {.delegate = &buttonDelegate}));
    return sprite;
}

// Shows exactly one of the two, so a press can only lead to the opposite state.
void SceneSettingsLayer::Switch::show(bool on) const {
    onSprite->setVisible(on);
    offSprite->setVisible(!on);
}

void SceneSettingsLayer::switchMusic(bool on) {
    musicSwitch_.show(on);
    store().setBool(kMusicDisabledKey, !on);
    store().flush();
    // The music is paused and not stopped, so that it can be resumed when the switch is turned on
    // again.
    on ? audio().resumeMusic() : audio().pauseMusic();
}

void SceneSettingsLayer::switchSound(bool on) {
    soundSwitch_.show(on);
    store().setBool(kSoundDisabledKey, !on);
}

void SceneSettingsLayer::ShowResetDataConfirm() {
    dialogLayer_->setVisible(true);
    // Marks this layer's buttons for as long as the dialog is open. HideResetDataConfirm must take
    // the tag off again, or it would outlast the dialog.
    setTag(TagButtonsInert);
}

void SceneSettingsLayer::HideResetDataConfirm() {
    dialogLayer_->setVisible(false);
    setTag(kNoTag);
}

void SceneSettingsLayer::ResetData() {
    // Erased before the first scene starts, so the intro finds no mark of the cutscene and goes on
    // to play it again.
    store().reset();
    // The intro starts music of its own.
    FadeMusic::SharedFader()->StopMusic();
    // The dialog is left open and the tag in place, since the whole scene is replaced.
    director().replaceScene(createFirstScene(), kScreenFade);
}

void SceneSettingsLayer::keyBackClicked() {
    ReturnToWorld();
}

}  // namespace vemo
