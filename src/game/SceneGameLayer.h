#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/RenderTexture.h"
#include "game/BallOutline.h"
#include "game/CameraFollower.h"
#include "game/LevelEditor.h"
#include "game/SceneGameLayerBG.h"
#include "level/BlackHole.h"
#include "objects/Bob.h"
#include "objects/LevelLayer.h"
#include "widgets/Animation.h"
#include "widgets/ButtonControl.h"
#include "widgets/FadeLayer.h"

namespace vemo {

class GravityWell;
class MonsterPlanet;
class MorphShape;
class PointSprite;
class Portal;
class SceneNode;
class TractorBeam;
class Volcano;
class Water;
class Whale;
class WindBox;

// One run of one level; a restart makes a new layer. Each group of operations below has a source file of its
// own, named in its heading.
class SceneGameLayer : public LevelLayer {
public:
    template <class T>
    using Owned = std::vector<std::unique_ptr<T>>;

    static constexpr int kMostStars = 3;

    SceneGameLayer();
    ~SceneGameLayer() override;

    static SceneGameLayer* node() { return makeNode<SceneGameLayer>(); }
    bool init() override;

    LevelCamera* levelCamera() override { return cameraFollower.get(); }
    void clearGravityWells() override;
    void switchOffTractorBeams() override;

    // game/LevelStart.cpp

    // Call before startlevel().
    void setEditMode(bool edit, bool forceDebugDraw);
    // Builds the level and leaves it paused. Level 0 is an empty one.
    void startlevel(const std::string& world, int level, bool skipPan);
    void loadworld(const std::string& world);

    // level/LevelReader.cpp

    void loadlevel(int level);

    // level/LevelWriter.cpp

    // In edit mode: writes the level's file into the working directory. A failure leaves any old file whole,
    // and is reported on standard error.
    [[nodiscard]] bool savelevel() const;

    // game/Frame.cpp

    void update(float dt) override;
    void visit() override;
    void draw() override;
    void pause(bool showMenu);
    void resume();

    // game/Camera.cpp

    // From a position in metres to the nearest point, in design points, that keeps the view in the level.
    Point GetCameraForTarget(b2Vec2 target) const;
    b2Vec2 GetCameraForTarget_b2(b2Vec2 target) const override;
    void FocusCamera();
    // Whether the opening pan is running or still to come.
    bool isPanAhead() const { return cameraFollower && !cameraFollower->panFinished; }
    void StartPan();
    void SetBreakBubbleFadeIn();
    void zoomout();
    void zoomin();

    // game/Ball.cpp

    // Releases the ball.
    void startgame();
    void resetBall();

    // game/Input.cpp

    void ccTouchesBegan(Touches touches) override;
    void ccTouchesMoved(Touches touches) override;
    void ccTouchesEnded(Touches touches) override;
    void keyBackClicked() override;

    // Of all these, only the first call in the life of the layer counts.
    void startthislevel(int level, bool edit, bool skipPan);
    void restartlevel(bool edit = false);
    void nextlevel();
    void prevlevel();
    void returntotitle();

    // game/Win.cpp

    // A point is lost for every six hundredths of a second begun.
    static int GetTimeBonus(float seconds);

    // The scene's other layers.
    SceneGameLayerBG* bgLayer = nullptr;
    FadeLayer* hudLayer = nullptr;
    ColorLayer* pauseOverlay = nullptr;
    ColorLayer* winOverlay = nullptr;

    // What the level file says. Points are design points.
    std::string worldName;
    int levelNumber = 0;
    // What the reader left out of the file, in words; a save would lose it.
    std::string leftOutOfFile;
    Point startPoint;
    Point finishPoint;
    bool hasWater = false;
    std::vector<b2Body*> panTargets;
    std::vector<PointSprite*> pointSprites;  // the stars that are still to be had
    Owned<MorphShape> morphShapes;
    Owned<WindBox> windBoxes;
    Owned<GravityWell> gravityWells;
    Owned<MonsterPlanet> monsterPlanets;
    Owned<TractorBeam> tractorBeams;
    Owned<Volcano> volcanoes;
    Owned<Portal> portals;
    Owned<SceneNode> sceneNodes;
    std::unique_ptr<Water> water;
    Ref<Whale> levelWhale;

    // How the run stands.
    bool started = false;  // the ball has been released
    bool paused = false;
    bool ballInHole = false;  // it is being pulled in
    bool ballSwallowed = false;
    bool won = false;
    bool levelSwitching = false;  // another scene is on its way
    bool debugDraw = false;
    int collectedStars = 0;
    int finalScore = 0;
    float playTime = 0;  // seconds from the release to the win

    std::unique_ptr<CameraFollower> cameraFollower;  // none in the editor
    const b2Vec2* cameraTarget = nullptr;            // the follower's focus, or editorFocus
    b2Vec2 editorFocus = toMetres(kDesignCenter);

    b2Body* groundBody = nullptr;  // carries the level's bounds and anchors joints
    // Whether a ball that the player has let go went across a bound edge since the last check of its
    // contacts.
    bool crossedBounds(const b2Body* ball) const;
    std::optional<Point> ballBeforeStep;  // where the last check found the ball
    b2Fixture* holeFixture = nullptr;
    b2Fixture* bottomLeftMarker = nullptr;  // the level's corners, in the editor only
    b2Fixture* topRightMarker = nullptr;

    ButtonList gameButtons;
    ButtonControlDelegate buttonDelegate;
    Sprite* pauseButton = nullptr;  // none in the editor
    Ref<Animation> startBubble;     // none beside a whale
    Sprite* tapHint = nullptr;      // only where a way to start is new

private:
    friend class LevelReader;

    void after(float seconds, void (SceneGameLayer::*step)());
    void shakeScreen();

    // game/LevelStart.cpp
    void createWorldSheets(const std::string& world);
    void createPhysicsWorld();
    void createHole();
    void createStartBubble();
    void createTapHint();
    bool openFirstTimeTutorial();
    void aimCamera(bool skipPan);

    // level/LevelBodies.cpp
    b2Fixture* addSensor(Point position, float radius, box2dData data);
    void addPanTarget(Point position);
    void addBounds();
    void addPoints();
    void addBall();
    void addHole();
    void addShapes();
    b2Fixture* addShapeExtra(BodyKind kind, MorphShape* shape);
    void addStartBody();
    void addEndBody();

    // game/Frame.cpp
    void updateStuffPre(float dt);
    void updateStuff(float step);
    void updateStuffAfter(float dt);
    void updatePhysics(float dt);
    void MovePoints(float dt);
    void UpdateShapes_1(float step);
    void UpdateShapes_2();
    void UpdateSprites();
    void drawshapes();
    void MoveNodes(float dt);

    // game/Ball.cpp
    static constexpr Point kBallShadowOffset{-8, -4};
    void createBallSprites();
    void placeBallSprites();
    void drawball();
    float drawnBallRadius() const;
    void paintBall(std::vector<Point>& mask);
    void WobbleBall(float dt);
    void ballClearbodies();

    // game/Contacts.cpp
    void CheckCollisions();
    GravityWell* touchWell(const b2Fixture* touched);
    void touchBeamsAndPlanets(const b2Fixture* touched, b2ContactEdge* edge);
    void touchStar(const b2Fixture* touched);
    void touchHoleAndWind(const b2Fixture* touched);
    void leaveLevel();
    void enterHole();
    void suckintohole();
    void swallowBall();
    float distanceToHole() const;

    // game/Explosion.cpp
    void createDebrisPools();
    static Sprite* PreGenerateBallParticle(Node* parent, int z);
    static void PreGenerateBallParticles(std::vector<Sprite*>& pool, Node* parent, int z, int count);
    void ExplodeBall();
    void scatterDebris();
    b2Body* launchDebris(Sprite* piece, Sprite* shadow, Point position);

    // game/Input.cpp
    void offerToButtons(const Touch& touch, TouchPhase phase);
    void tapBeforeRelease();
    bool claimNavigation();

    // game/Hud.cpp
    struct MenuButton;
    void createHud();
    void createLevelLabels();
    void createPlayHud();
    void addStarIcon();
    void createPauseMenu();
    void createSuccessScreen();
    void addMenu(Node* sheet, std::span<const MenuButton> rows, int group, bool centred);
    void createEditorButtons();
    ButtonControl* addButton(Sprite* sprite, ButtonAction action, ButtonOptions options = {});

    // game/Win.cpp
    void win();
    void saveresults();
    void createResultRows(int oldBest);
    void win_addstars();
    void win_addstar();
    void win_showtimebonus();
    void updateTally(float dt);
    void win_counttimebonus(float dt);
    void win_showfinaltimebonus();
    void win_showtotalscore();
    void win_shownewrecord();
    void win_unlock();
    void HideUnlock();

    // game/Celebration.cpp
    void win_pregenerateconfetti();
    void win_showconfetti();
    void win_fireworks();
    void win_addfireworks();

    std::optional<LevelEditor> editor;
    std::unique_ptr<b2Draw> debugRenderer;

    std::unique_ptr<BlackHole> blackHole;
    Ref<Animation> holeBase;
    Ref<Animation> holeFlag;

    Ref<RenderTexture> ballCanvas;
    BallOutline ballOutline;
    Bob bubbleBob;

    // Made ahead in levels with volcanoes, so that the explosion does not stutter.
    std::vector<Sprite*> debrisPieces;
    std::vector<Sprite*> debrisShadows;

    // The editor has only the first.
    SpriteBatch* hudSheet = nullptr;
    SpriteBatch* pauseSheet = nullptr;
    SpriteBatch* successSheet = nullptr;
    Sprite* restartButtonSprite = nullptr;
    Sprite* successPanel = nullptr;
    std::vector<Animation*> confettiPieces;

    // How far the success screen has come.
    Label* scoreCaption = nullptr;
    Label* scoreValue = nullptr;
    int timeBonus = 0;
    int starsShown = 0;
    bool tallyRunning = false;
    bool tallyShownThisFrame = false;  // its first value is drawn before the count begins
    float tallyTime = 0;               // seconds of the play time counted so far
    bool newRecord = false;
    bool unlockReached = false;  // the run's stars have opened a world
    FadeLayer* unlockPanel = nullptr;
};

}  // namespace vemo
