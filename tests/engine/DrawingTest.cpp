#include "engine/Director.h"
#include "engine/Pictures.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "support/TestEngine.h"

namespace vemo {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

class Drawing : public testing::Test {
protected:
    Drawing() { renderer().setCountingFilled(true); }

    // Red and green on top, blue and white below.
    static Sprite* quarters() {
        Image image(2, 2);
        image.pixels = {kRed, kGreen, kBlue, kWhite};
        Sprite* sprite = Sprite::withTexture(make<Texture>(image));
        sprite->setSmooth(false);
        sprite->setScale(8);
        sprite->setPosition({32, 32});
        return sprite;
    }

    // Turned by 30 degrees, so that it cannot be cut, and see-through, so that what is drawn twice shows.
    static Sprite* turnedSeeThrough() {
        Sprite* sprite = quarters();
        sprite->setRotation(30);
        sprite->setOpacity(160);
        sprite->setPosition({20, 44});
        return sprite;
    }

    static ColorLayer* square(Color color, Point corner, float side) {
        auto* layer = make<ColorLayer>(color, Size{side, side});
        layer->setPosition(corner);
        return layer;
    }

    // 16 pixels a side, with a red lower left quarter, shown in the window's lower left corner.
    RenderTexture* showCanvas() {
        auto* canvas = engine.add(make<RenderTexture>(16, 16));
        canvas->sprite()->setAnchor({0, 0});
        canvas->sprite()->setFlipY(true);
        canvas->redraw([] { renderer().fillRect({0, 0, 8, 8}, {kRed}); });
        return canvas;
    }

    void shoot() {
        engine.frames();
        shot = engine.screenshot();
    }

    // y upwards.
    Color at(int x, int y) const { return shot.at(x, shot.height - 1 - y); }
    std::array<Color, 4> aroundCenter() const { return {at(28, 36), at(36, 36), at(28, 28), at(36, 28)}; }

    TestEngine engine{{.size = {64, 64}, .drawing = true}};
    Image shot;
};

TEST_F(Drawing, SpritesTurnClockwiseAndFlipInPlace) {
    const struct {
        float rotation;
        bool flipX, flipY;
        std::array<Color, 4> expected;
    } cases[] = {
        {0, false, false, {kRed, kGreen, kBlue, kWhite}},
        {90, false, false, {kBlue, kRed, kWhite, kGreen}},
        {0, true, false, {kGreen, kRed, kWhite, kBlue}},
        {0, false, true, {kBlue, kWhite, kRed, kGreen}},
    };
    Sprite* sprite = engine.add(quarters());
    for (const auto& [rotation, flipX, flipY, expected] : cases) {
        sprite->setRotation(rotation);
        sprite->setFlipX(flipX);
        sprite->setFlipY(flipY);
        shoot();
        EXPECT_EQ(aroundCenter(), expected);
        EXPECT_EQ(at(23, 32), kBlack);
    }
}

TEST_F(Drawing, CameraShiftsContentBeforeTheScale) {
    auto* layer = engine.add(make<Layer>());
    layer->setAnchor({0, 0});
    layer->setPosition({4, 2});
    layer->setScale(2);
    layer->setCamera({100, 50});
    layer->addChild(square(kRed, {110, 55}, 1));
    shoot();
    EXPECT_EQ(at(24, 12), kRed);
    EXPECT_EQ(at(25, 13), kRed);
    EXPECT_EQ(std::ranges::count(shot.pixels, kRed), 4);
}

TEST_F(Drawing, ChildrenDrawByZThenInOrderAndNegativeOnesBehindTheirParent) {
    Node* parent = engine.add(square(kWhite, {0, 0}, 30));
    Node* red = square(kRed, {0, 0}, 20);
    parent->addChild(red, 1);
    parent->addChild(square(kGreen, {0, 0}, 10), 1);
    parent->addChild(square(kBlue, {0, 0}, 40), -1);
    shoot();
    EXPECT_EQ((std::array{at(5, 5), at(15, 15), at(25, 25), at(35, 35)}),
              (std::array{kGreen, kRed, kWhite, kBlue}));

    parent->reorderChild(red, 1);
    shoot();
    EXPECT_EQ(at(5, 5), kRed);

    parent->setVisible(false);
    shoot();
    EXPECT_EQ(at(5, 5), kBlack);
}

TEST_F(Drawing, HalfTransparentPngBlendsOnceAndOpacityIsNotInherited) {
    engine.writeAsset("veil.png", Image(64, 64, kRed.withAlpha(128)));
    Node* background = engine.add(make<ColorLayer>(kBlue));
    Sprite* veil = engine.add(Sprite::withFile("veil.png"));
    veil->setAnchor({0, 0});
    veil->addChild(square(kGreen, {0, 0}, 8));
    shoot();
    EXPECT_THAT(at(32, 32), IsColorNear(Color{128, 0, 127}, 2));

    veil->setOpacity(128);
    background->setOpacity(128);
    shoot();
    EXPECT_THAT(at(32, 32), IsColorNear(Color{64, 0, 96}, 2));
    EXPECT_EQ(at(4, 4), kGreen);
}

// Drawn without blending for speed, an opaque frame must look just as it would blended.
TEST_F(Drawing, OpaqueBackdropHidesWhatIsUnderItOnlyWhereItIsOpaque) {
    Image sheet(128, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) sheet.at(x, y) = kBlue;
    }
    engine.writeAsset("sheet.png", sheet);
    engine.writeAsset("sheet.plist", R"(<plist><dict><key>frames</key><dict>
        <key>backdrop.png</key><dict><key>frame</key><string>{{0,0},{64,64}}</string></dict></dict>
        <key>metadata</key><dict><key>textureFileName</key><string>sheet.png</string></dict></dict></plist>)");
    pictures().addFrames("sheet.plist");
    engine.add(make<ColorLayer>(kRed));
    Sprite* backdrop = engine.add(Sprite::withFrame("backdrop.png"));
    backdrop->setAnchor({0, 0});

    shoot();
    EXPECT_EQ(at(32, 32), kBlue);

    backdrop->setOpacity(128);
    shoot();
    EXPECT_THAT(at(32, 32), IsColorNear(Color{127, 0, 128}, 2));

    // Past the frame's right edge the sheet is transparent.
    backdrop->setOpacity(255);
    backdrop->setTextureRect({0, 0, 128, 64});
    backdrop->setScale(0.5f);
    shoot();
    EXPECT_EQ(at(16, 16), kBlue);
    EXPECT_EQ(at(48, 16), kRed);
}

// Cut into pieces, blended only where it is not opaque, a large frame must look just as it does whole.
TEST_F(Drawing, LargeFrameLooksTheSameInPiecesUnderAnyTransform) {
    Image hills(64, 64);
    for (int x = 0; x < 64; ++x) {
        const int edge = 20 + (x * 7) % 13;
        hills.at(x, edge) = Color{0, 60, 0, 120};
        for (int y = edge + 1; y < 64; ++y) hills.at(x, y) = Color{static_cast<std::uint8_t>(x * 4), 160, 40};
    }
    engine.writeAsset("hills.png", hills);
    engine.writeAsset("sheet.plist", R"(<plist><dict><key>frames</key><dict>
        <key>hills.png</key><dict><key>frame</key><string>{{0,0},{64,64}}</string></dict></dict>
        <key>metadata</key><dict><key>textureFileName</key><string>hills.png</string></dict></dict></plist>)");
    engine.writeAsset("whole.png", hills);
    pictures().addFrames("sheet.plist");
    ASSERT_GT(pictures().frame("hills.png")->pieces.size(), 2u);
    engine.add(make<ColorLayer>(kBlue));
    Sprite* const sprites[] = {engine.add(Sprite::withFrame("hills.png")),
                               engine.add(Sprite::withFile("whole.png"))};

    const struct {
        const char* name;
        float scale, rotation;
        bool flipX, smooth;
        std::uint8_t opacity;
    } cases[] = {
        {"as it is", 1, 0, false, false, 255},  {"enlarged", 2.5f, 0, false, false, 255},
        {"shrunk", 0.7f, 0, false, false, 255}, {"turned", 1.2f, 25, false, false, 255},
        {"mirrored", 1, 0, true, false, 255},   {"smooth", 1.7f, 10, false, true, 255},
        {"faded", 1, 0, false, false, 140},
    };
    for (const auto& [name, scale, rotation, flipX, smooth, opacity] : cases) {
        SCOPED_TRACE(name);
        std::array<Image, 2> shots;
        for (int shown = 0; shown < 2; ++shown) {
            for (Sprite* sprite : sprites) {
                sprite->setVisible(sprite == sprites[shown]);
                sprite->setPosition({31.3f, 30.6f});
                sprite->setScale(scale);
                sprite->setRotation(rotation);
                sprite->setFlipX(flipX);
                sprite->setSmooth(smooth);
                sprite->setOpacity(opacity);
            }
            shoot();
            shots[shown] = shot;
        }
        EXPECT_EQ(shots[0].pixels, shots[1].pixels);
    }
}

TEST_F(Drawing, RenderTextureOpenedMidTraversalLeavesTheFrameAlone) {
    struct Painter : Node {
        void draw() override {
            renderer().fillRect({0, 0, 4, 4}, {kGreen});
            canvas->redraw([] { renderer().fillRect({0, 0, 2, 2}, {kRed}); });
            window->capture([] {
                renderer().fillRect({0, 0, 4, 4}, {kRed});
                renderer().withAlphaOnly([] { renderer().fillRect({0, 0, 2, 4}, {kWhite, Blend::Erase}); });
            });
            renderer().withClip({44, 0, 2, 64}, [] { renderer().fillRect({4, 0, 4, 4}, {kBlue}); });
        }
        Ref<RenderTexture> canvas = make<RenderTexture>(4, 4);
        Ref<RenderTexture> window = make<RenderTexture>(64, 64);
    };
    auto* painter = engine.add(make<Painter>());
    painter->setPosition({40, 40});
    shoot();
    EXPECT_EQ((std::array{at(41, 41), at(45, 41), at(47, 41)}), (std::array{kGreen, kBlue, kBlack}));

    const Image canvas = painter->canvas->read();
    EXPECT_EQ(canvas.at(0, 3), kRed);
    EXPECT_EQ(std::ranges::count(canvas.pixels, kTransparent), 12);

    const Image window = painter->window->read();
    EXPECT_EQ(window.at(43, 22), kRed);
    EXPECT_EQ(window.at(40, 22), kRed.withAlpha(0));
}

// The test window keeps its pixels between frames, as a software renderer's does, so a frame draws only
// around what changed. It must look as the whole frame drawn afresh does.
TEST_F(Drawing, FrameDrawnOnlyWhereItChangedLooksAsIfDrawnWhole) {
    engine.add(make<ColorLayer>(kBlue));
    engine.add(make<ColorLayer>(kGreen.withAlpha(100)));
    // Of one texture, so that the two share a draw call, and the moving one's quad comes first or second.
    Sprite* blinking = engine.add(quarters());
    blinking->setPosition({48, 16});
    Sprite* moving = engine.add(Sprite::withTexture(blinking->texture()));
    moving->setSmooth(false);
    moving->setScale(8);
    moving->setPosition({32, 32});
    Sprite* turned = engine.add(turnedSeeThrough());
    // Turned by a right angle, it is cut to the boxes as an upright quad is.
    Sprite* quarterTurned = engine.add(quarters());
    quarterTurned->setRotation(90);
    quarterTurned->setScale(6);
    quarterTurned->setPosition({28, 20});
    // The edges between its texels fall on the centres of pixels, where the corners of a part of it might
    // show the texels on the other side.
    Sprite* halfway = engine.add(quarters());
    halfway->setScale(3);
    halfway->setPosition({30.5f, 27.5f});
    shoot();
    const double whole = renderer().surfacesFilled();

    for (const Point to : {Point{36.5f, 29}, Point{12, 40}, Point{50, 50}}) {
        moving->setPosition(to);
        turned->setRotation(turned->rotation() + 15);
        blinking->setVisible(!blinking->isVisible());
        shoot();
        const Image changed = shot;
        renderer().resetContext();
        shoot();
        EXPECT_EQ(changed.pixels, shot.pixels);
        shoot();
        EXPECT_DOUBLE_EQ(renderer().surfacesFilled(), 0);
    }
    moving->setPosition(moving->position() + Point{1, 0});
    shoot();
    EXPECT_LT(renderer().surfacesFilled(), whole / 4);
}

TEST_F(Drawing, ShapesThatCannotBeCutAreDrawnClippedToTheBoxes) {
    engine.add(make<ColorLayer>(kBlue));
    // All of one texture, so in one draw call, and all see-through: a large turned picture, still, that the
    // left of two fading squares cuts across; a large upright one behind both squares; and over the line
    // between the squares a small turned one, which the boxes of the two hold together but which cannot be
    // cut either, so that the right square's box must be clipped too, though it comes first.
    Sprite* under = engine.add(quarters());
    under->setRotation(30);
    under->setScale(10);
    under->setOpacity(160);
    under->setPosition({14, 28});
    const auto add = [&](float scale, Point at, float rotation) {
        Sprite* sprite = engine.add(Sprite::withTexture(under->texture()));
        sprite->setSmooth(false);
        sprite->setScale(scale);
        sprite->setPosition(at);
        sprite->setRotation(rotation);
        sprite->setOpacity(200);
        return sprite;
    };
    add(12, {32, 30}, 0);
    Sprite* left = add(4, {28, 28}, 0);
    Sprite* right = add(4, {36, 28}, 0);
    add(2, {32, 28}, 30);
    shoot();
    const double whole = renderer().surfacesFilled();

    for (int frame = 0; frame < 3; ++frame) {
        left->setOpacity(left->opacity() == 200 ? 120 : 200);
        right->setOpacity(left->opacity());
        shoot();
        const Image changed = shot;
        EXPECT_LT(renderer().surfacesFilled(), whole / 4);
        renderer().resetContext();
        shoot();
        EXPECT_EQ(changed.pixels, shot.pixels);
    }
}

TEST_F(Drawing, FramesStartedFromThePictureOfWhatKeptStillLookAsIfDrawnWhole) {
    // See-through from the first, so that what is drawn twice shows.
    engine.add(make<ColorLayer>(kGreen.withAlpha(100)));
    Sprite* still = engine.add(turnedSeeThrough());
    Sprite* moving = engine.add(quarters());
    moving->setOpacity(200);
    shoot();
    const double whole = renderer().surfacesFilled();

    // The picture holds only what has kept still for a while: the turned sprite, until it turns once.
    const struct {
        Point at;
        float turned;
        bool settled;  // the frames before
    } frames[] = {{{30, 30}, 30, true},  {{31, 30}, 30, false}, {{33, 31}, 30, false}, {{36, 33}, 40, false},
                  {{40, 36}, 40, false}, {{18, 40}, 40, true},  {{19, 40}, 40, false}, {{21, 41}, 40, false}};
    std::vector<Image> kept;
    for (const auto& [at, turned, settled] : frames) {
        if (settled) engine.frames(80);
        moving->setPosition(at);
        still->setRotation(turned);
        shoot();
        kept.push_back(shot);
    }
    // With the picture, a box costs one copy and the sprite, not the layers again.
    EXPECT_LT(renderer().surfacesFilled(), whole / 4);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        moving->setPosition(frames[i].at);
        still->setRotation(frames[i].turned);
        renderer().resetContext();
        shoot();
        EXPECT_EQ(kept[i].pixels, shot.pixels) << "frame " << i;
    }
}

TEST_F(Drawing, TexelEdgesOnPixelCentresFallAsInAFrameDrawnWhole) {
    // Rows of red and blue texels, three pixels high, whose edges fall on the centres of pixel rows, where
    // rounding decides which of two texels a pixel shows: the backdrop must round as the surface does.
    Image image(2, 10);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) image.pixels[y * image.width + x] = y % 2 ? kRed : kBlue;
    }
    const Ref<Texture> stripes = make<Texture>(image);
    const auto striped = [&](Point at) {
        Sprite* sprite = engine.add(Sprite::withTexture(stripes.get()));
        sprite->setSmooth(false);
        sprite->setAnchor({0, 0});
        sprite->setScale(3);
        sprite->setPosition(at);
    };
    engine.add(make<ColorLayer>(kGreen));
    striped({0.5f, 0.5f});
    // A call of their own, after a plain square, one over the other: the square reaches both, and so the
    // box is drawn with their whole call.
    engine.add(square(kWhite, {60, 60}, 2));
    striped({16.5f, 2.5f});
    striped({19.5f, 10.5f});
    auto* moving = engine.add(square(kWhite.withAlpha(128), {0, 0}, 6));
    shoot();
    engine.frames(80);

    const Point places[] = {{2, 20}, {4, 24}, {14, 1}, {15, 3}, {18, 12}};
    std::vector<Image> kept;
    for (const Point at : places) {
        moving->setPosition(at);
        shoot();
        kept.push_back(shot);
    }
    for (std::size_t i = 0; i < kept.size(); ++i) {
        moving->setPosition(places[i]);
        renderer().resetContext();
        shoot();
        EXPECT_EQ(kept[i].pixels, shot.pixels) << "frame " << i;
    }
}

TEST_F(Drawing, CanvasRedrawnInPlaceShowsWhatWasDrawnLast) {
    // Shows the canvas, and only then draws it again: what is shown is what it held before.
    struct Painter : Node {
        void draw() override {
            renderer().drawQuad({0, 0, 16, 16}, canvas->texture(), {0, 0, 4, 4}, kWhite,
                                Blend::Premultiplied);
            canvas->redraw([this] { renderer().fillRect({0, 0, 4, 4}, {next}); });
        }
        Ref<RenderTexture> canvas = make<RenderTexture>(4, 4);
        Color next = kRed;
    };
    RenderTexture* canvas = showCanvas();
    auto* painter = engine.add(make<Painter>());
    painter->setPosition({40, 40});
    shoot();
    EXPECT_EQ((std::array{at(4, 4), at(44, 44)}), (std::array{kRed, kBlack}));

    canvas->redraw([] { renderer().fillRect({0, 0, 8, 8}, {kGreen}); });
    for (const Color next : {kBlue, kGreen, kGreen}) {
        const Color before = painter->next;
        painter->next = next;
        shoot();
        EXPECT_EQ((std::array{at(4, 4), at(44, 44)}), (std::array{kGreen, before}));
    }
}

TEST_F(Drawing, CanvasDrawnAnewEachFrameIsDrawnAgainOnlyWhereItChanged) {
    engine.add(make<ColorLayer>(kBlue));
    auto* canvas = engine.add(make<RenderTexture>(16, 16));
    Sprite* shown = canvas->sprite();
    shown->setAnchor({0, 0});
    shown->setScale(3);
    // See-through, so that what is drawn twice shows.
    shown->setOpacity(200);
    // A column that grows a texel a frame beside a square that keeps still: the ink grows with the column,
    // and so the quad is cut otherwise each frame.
    const auto draw = [canvas](float column) {
        canvas->redraw([column] {
            renderer().fillRect({2, 0, 3, column}, {kRed});
            renderer().fillRect({8, 2, 6, 6}, {kGreen});
        });
    };
    draw(4);
    shoot();
    const double whole = renderer().surfacesFilled();

    std::vector<Image> kept;
    for (int frame = 0; frame < 5; ++frame) {
        draw(static_cast<float>(5 + frame));
        shoot();
        kept.push_back(shot);
        // The first drawing anew is only read, to be compared with the next.
        if (frame > 0) {
            EXPECT_LT(renderer().surfacesFilled(), whole / 4) << "frame " << frame;
        }
    }
    for (std::size_t i = 0; i < kept.size(); ++i) {
        renderer().resetContext();
        draw(static_cast<float>(5 + i));
        shoot();
        EXPECT_EQ(kept[i].pixels, shot.pixels) << "frame " << i;
    }
}

TEST_F(Drawing, TexturesTheirParametersAndCanvasesSurviveALostContext) {
    Sprite* tiled = engine.add(quarters());
    tiled->texture()->setRepeat(true);
    tiled->setTextureRect({0, 0, 4, 4});
    showCanvas();
    engine.writeAsset("corner.png", Image(8, 8, kGreen));
    engine.add(Sprite::withFile("corner.png"))->setPosition({60, 60});
    shoot();
    const Image before = shot;
    ASSERT_EQ(at(4, 4), kRed);
    ASSERT_EQ(at(60, 60), kGreen);
    ASSERT_EQ(aroundCenter(), (std::array{kWhite, kBlue, kGreen, kRed}));

    // Twice without a frame between, so that the second backup is taken from a context that never saw them.
    for (int loss = 0; loss < 2; ++loss) {
        RenderTexture::backUpAll();
        engine.loseContext();
    }
    shoot();
    EXPECT_EQ(shot.pixels, before.pixels);
}

TEST_F(Drawing, PartlyInkedCanvasShowsAllOfItsInkWhereverItIsTurned) {
    auto* canvas = engine.add(make<RenderTexture>(32, 32));
    canvas->redraw([] {
        renderer().fillRect({2, 4, 3, 2}, {kRed});
        renderer().drawLine({8, 11.5f}, {12, 11.5f}, {kGreen});
    });
    canvas->setPosition({32, 32});
    canvas->sprite()->setScale(2);
    for (const bool flip : {false, true}) {
        canvas->sprite()->setFlipX(flip);
        canvas->sprite()->setFlipY(!flip);
        shoot();
        EXPECT_EQ(flip ? at(63 - 4, 63 - 8) : at(4, 8), kRed);
        EXPECT_EQ(std::ranges::count(shot.pixels, kRed), 6 * 4);
        EXPECT_EQ(std::ranges::count(shot.pixels, kGreen), 4 * 4);
    }
}

TEST_F(Drawing, TwoThousandSpritesOfOneSheetTakeOneDrawCall) {
    Texture* sheet = quarters()->texture();
    for (int i = 0; i < 2000; ++i) {
        Sprite* sprite = engine.add(Sprite::withTexture(sheet), i % 7);
        sprite->setPosition({static_cast<float>(i % 64), static_cast<float>(i / 32)});
        sprite->setRotation(static_cast<float>(i));
    }
    shoot();
    EXPECT_EQ(renderer().drawCalls(), 1);
}

// A GPU gets each batch once. A software renderer starts a frame that changes above still calls from a copy
// of what they drew, and draws none of them.
TEST_F(Drawing, BatchedCallsAreCountedAsAGpuGetsThem) {
    engine.add(make<ColorLayer>(kBlue));
    engine.add(quarters());
    Node* moving = engine.add(square(kRed, {0, 0}, 4));
    for (int frame = 0; frame < 100; ++frame) {
        moving->setPosition({static_cast<float>(frame % 2), 0});
        shoot();
        EXPECT_EQ(renderer().batchedCalls(), 3);
    }
    EXPECT_LT(renderer().drawCalls(), 3);
}

TEST_F(Drawing, ViewIsCentredBetweenBarsAndTouchesFollowIt) {
    director().setView({.surface = {64, 64}, .points = {32, 16}});
    engine.add(make<ColorLayer>(kRed));
    shoot();
    EXPECT_EQ((std::array{at(0, 15), at(0, 16), at(63, 47), at(63, 48)}),
              (std::array{kBlack, kRed, kRed, kBlack}));
    EXPECT_EQ(director().view().toPoints({64, 16}), (Point{32, 0}));
}

// Clearing is a full window of pixels to a software renderer, wasted under an opaque backdrop.
TEST_F(Drawing, WindowIsClearedUnlessAnOpaqueLayerHidesAllOfIt) {
    const struct {
        const char* name;
        Color color;
        Size size;
        View view;
        double filled;  // windows
    } cases[] = {
        {"opaque", kRed, {64, 64}, {{64, 64}, {64, 64}}, 1},
        {"translucent", kRed.withAlpha(128), {64, 64}, {{64, 64}, {64, 64}}, 2},
        {"smaller", kRed, {64, 32}, {{64, 64}, {64, 64}}, 1.5},
        {"between bars", kRed, {32, 16}, {{64, 64}, {32, 16}}, 1.5},
    };
    auto* layer = engine.add(make<ColorLayer>(kRed));
    for (const auto& [name, color, size, view, filled] : cases) {
        SCOPED_TRACE(name);
        director().setView(view);
        layer->setColor(color);
        layer->setOpacity(color.a);
        layer->setContentSize(size);
        shoot();
        EXPECT_DOUBLE_EQ(renderer().surfacesFilled(), filled);
        const Color shown = color.a == 255 ? kRed : Color{128, 0, 0};
        EXPECT_THAT(at(32, 20), IsColorNear(shown, 1));
        EXPECT_THAT(at(32, 60), IsColorNear(filled == 1.5 ? kBlack : shown, 1));
    }
}

TEST_F(Drawing, PixelsFilledAreCountedOnlyWhileAskedFor) {
    engine.add(make<ColorLayer>(kRed.withAlpha(128)));
    for (const bool counting : {false, true, false}) {
        renderer().setCountingFilled(counting);
        renderer().resetContext();  // so that the frame is drawn whole
        shoot();
        EXPECT_DOUBLE_EQ(renderer().surfacesFilled(), counting ? 2 : 0) << counting;
    }
}

TEST_F(Drawing, FrameThatFillsTooMuchIsDrawnSmallerUntilItFitsWithRoomToSpare) {
    // Ten see-through layers, and over them a square whose edges fall between pixels at half the size.
    std::vector<ColorLayer*> layers;
    for (int i = 0; i < 10; ++i) layers.push_back(engine.add(make<ColorLayer>(kBlue.withAlpha(40))));
    engine.add(square(kRed, {16, 16}, 32));
    renderer().resetContext();
    renderer().setFillBudget(4);
    shoot();
    const Image sharp = shot;
    const double filled = renderer().surfacesFilled();
    EXPECT_EQ(renderer().frameReduction(), 1);

    // Ten surfaces, the square and the clearing come within four only at half the width and height.
    shoot();
    EXPECT_EQ(renderer().frameReduction(), 2);
    EXPECT_DOUBLE_EQ(renderer().surfacesFilled(), filled);
    for (const auto& [x, y] : {std::pair{32, 32}, {4, 4}, {60, 10}}) EXPECT_EQ(shot.at(x, y), sharp.at(x, y));
    // Only on the two rows of pixels along each of the square's edges does the stretch blur.
    int differing = 0;
    for (std::size_t i = 0; i < shot.pixels.size(); ++i) differing += shot.pixels[i] != sharp.pixels[i];
    EXPECT_GT(differing, 0);
    EXPECT_LE(differing, 4 * 34 * 2);

    // At 3.25 surfaces the frame would fit the budget, but not with room to spare; at 2.25 it returns.
    for (int i = 0; i < 10; ++i) layers[i]->setVisible(i < 2);
    shoot();
    shoot();
    EXPECT_EQ(renderer().frameReduction(), 2);
    layers[1]->setVisible(false);
    shoot();
    shoot();
    EXPECT_EQ(renderer().frameReduction(), 1);
    for (ColorLayer* layer : layers) layer->setVisible(true);
    renderer().setFillBudget(0);
    shoot();
    shoot();
    EXPECT_EQ(renderer().frameReduction(), 1);
    EXPECT_EQ(shot.pixels, sharp.pixels);
}

TEST_F(Drawing, FadeDarkensTheOldSceneAndThenRevealsTheNew) {
    engine.add(make<ColorLayer>(kRed));
    auto* next = make<Scene>();
    next->addChild(make<ColorLayer>(kGreen));
    director().replaceScene(next, 1);
    for (const Color expected : {Color{128, 0, 0}, kBlack, Color{0, 128, 0}, kGreen}) {
        engine.frames(14);
        shoot();
        EXPECT_THAT(at(8, 8), IsColorNear(expected, 10));
    }
}

TEST_F(Drawing, LabelLaysOutLinesByItsAlignment) {
    engine.writeAsset("page.png", Image(2, 2, kWhite));
    engine.writeAsset("dots.fnt",
                      "common lineHeight=4\npage id=0 file=\"page.png\"\nchars count=1\n"
                      "char id=97 x=0 y=0 width=2 height=2 xoffset=0 yoffset=1 xadvance=4\n");
    auto* label = engine.add(make<Label>("aaa\na", "dots.fnt"));
    label->setAnchor({0, 0});
    label->setColor(kGreen);
    label->setAlignment(Label::Alignment::Center);
    shoot();
    EXPECT_EQ(label->contentSize(), (Size{12, 8}));
    EXPECT_EQ((std::array{at(0, 6), at(9, 5), at(0, 2), at(4, 2), at(4, 3)}),
              (std::array{kGreen, kGreen, kBlack, kGreen, kBlack}));
}

}  // namespace
}  // namespace vemo
