#pragma once

#include "screens/CreditFaces.h"
#include "widgets/ButtonLayer.h"

namespace vemo {

// The music and sound switches, the way to erase all saved data, and the credits.
class SceneSettingsLayer : public ButtonLayer {
public:
    static SceneSettingsLayer* node() { return makeNode<SceneSettingsLayer>(); }
    bool init() override;
    // Builds the screen. The reset confirmation goes on `dialogLayer`, a hidden sibling.
    void Initiate(Layer* dialogLayer);

    void EnableMusic() { switchMusic(true); }
    void DisableMusic() { switchMusic(false); }
    void EnableSound() { switchSound(true); }
    void DisableSound() { switchSound(false); }

    void ShowResetDataConfirm();
    void HideResetDataConfirm();
    void ResetData();

    void keyBackClicked() override;

private:
    using Press = void (SceneSettingsLayer::*)();

    // Two buttons in one place. The hidden one takes no touches.
    struct Switch {
        Sprite* onSprite = nullptr;
        Sprite* offSprite = nullptr;

        void show(bool on) const;
    };

    void addBackButton();
    void addBackground();
    void addCredits();
    void AddButtonMusic();
    void AddButtonSound();
    void AddButtonResetData();
    void AddResetDialog();

    Switch addSwitch(const std::string& name, Point position, Press turnOff, Press turnOn);
    Sprite* addButton(Sprite* sprite, Press press);
    void switchMusic(bool on);
    void switchSound(bool on);

    SpriteBatch* settingsBatch_ = nullptr;
    Layer* dialogLayer_ = nullptr;
    Switch musicSwitch_;
    Switch soundSwitch_;
    CreditFaces faces_;
};

}  // namespace vemo
