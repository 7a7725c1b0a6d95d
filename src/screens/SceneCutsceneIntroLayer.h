#pragma once

#include "widgets/ButtonLayer.h"
#include "worldselect/World.h"

namespace vemo {

inline constexpr std::string_view kCutsceneSheet = "sheet-cutscene_intro";

// Plays the story in four stages: the night, the storyboard, the dawn and the title's sky. "music-intro" is
// written to these times.
class SceneCutsceneIntroLayer : public ButtonLayer {
public:
    static SceneCutsceneIntroLayer* node() { return makeNode<SceneCutsceneIntroLayer>(); }
    bool init() override;

    // Takes the scene's layers for what must lie above the title's sky and not move with the camera.
    void furnish(Layer* dawn, Layer* text);
    // The sprite stays hidden until the screen is touched.
    void setSkipButton(Sprite* sprite, std::function<void()> skip);
    // Carries on from the intro's last picture.
    void Begin_AddSpritesAndStuff();

    void StartCutscene();
    // Leaves for the title, through black or with a cut.
    void loadaction(bool fade);

    void visit() override;
    void ccTouchesBegan(Touches touches) override;
    void keyBackClicked() override;

private:
    Point toButtonSpace(Point location) const override;
    void revealSkipButton();
    void MoveNodes(float dt, Point view);
    void load() { loadaction(false); }

    // CutsceneStages.cpp

    void Stage_1();
    void Stage_1_FadeInStars();
    void Stage_1_AddExtraStars();
    void Stage_1_AddMoonAndVemo();
    void Stage_1_AddText();
    void Stage_2();
    void Stage_2_AddComicAction();
    void Stage_2_AddText();
    void Stage_3();
    void Stage_3_AddMoonAndVemo();

    // CutsceneHills.cpp

    void FadeInHills();
    void buildHills();
    void stillTitleScenery();
    void addRedSky();

    SceneNodeList sceneNodes;
    Sprite* skipSprite = nullptr;

    // Each stage's backdrop covers the stage before it.
    ColorLayer* darkLayer = nullptr;
    ColorLayer* whiteLayer = nullptr;
    ColorLayer* dawnColourLayer = nullptr;
    Layer* dawnLayer = nullptr;

    SpriteBatch* introBatch = nullptr;
    SpriteBatch* starBatch = nullptr;
    SpriteBatch* storyBatch = nullptr;
    SpriteBatch* dawnBatch = nullptr;
    SpriteBatch* textBatch = nullptr;

    // Both are null until the last stage.
    std::unique_ptr<World> hillsWorld;
    Layer* hillsLayer = nullptr;
};

}  // namespace vemo
