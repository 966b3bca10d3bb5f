/*
 * Draws small scenes into a canvas and checks single pixels, the inked area and the counts of draw
 * calls and quads. The renderer tests hang sprites under a root node that belongs to no scene, so
 * nothing but the test changes it between draws. Several tests reach into texture storage, where
 * pictures share pages: they check that pages are reused, overflow properly and do not let
 * neighbours show through. The view tests at the end create their own views and use no canvas.
 */
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureStorage.h"
#include "engine/ui/Panel.h"
#include "tests/support/Canvas.h"

using namespace engine;
using namespace test;

namespace {

struct RendererTest : testing::Test {
  // The corner is where the picture's bottom left goes. Without a parent the sprite goes under the
  // root and is drawn after what was added before it.
  Sprite* add(Image image, Vec2 corner = {}, Node* parent = nullptr) {
    Sprite* sprite = makeSprite(std::move(image), corner);
    (parent ? parent : root.get())->addChild(sprite);
    return sprite;
  }

  Canvas canvas{{300, 300}};
  RefPtr<Node> root = Node::create();
};

TEST_F(RendererTest, BlendsTintsAndAdds) {
  const struct {
    Color picture, tint;
    BlendMode mode;
    // The result over grey 100. Red at alpha 128 gives 255 * 0.5 + 100 * 0.5, about 178. When
    // picture and tint are both half transparent, a quarter remains, which gives 139. Additive
    // green at half strength gives 100 + 128 = 228 and at full strength stops at 255.
    Color overGrey;
  } cases[] = {
      {kRed, kWhite, BlendMode::Alpha, kRed},
      {kRed.withAlpha(128), kWhite, BlendMode::Alpha, {178, 50, 50}},
      {kWhite, kBlue.withAlpha(128), BlendMode::Alpha, {50, 50, 178}},
      {kRed.withAlpha(128), kWhite.withAlpha(128), BlendMode::Alpha, {139, 75, 75}},
      {kGreen, kWhite.withAlpha(128), BlendMode::Additive, {100, 228, 100}},
      {kGreen, kWhite, BlendMode::Additive, {100, 255, 100}},
  };
  add(Image(300, 300, {100, 100, 100}));
  for (const auto& [picture, tint, mode, overGrey] : cases) {
    // Large enough for the unblended path, which must take only what is really opaque.
    Sprite* sprite = add(Image(280, 280, picture));
    sprite->setColor(tint);
    sprite->setOpacity(tint.a);
    sprite->setBlendMode(mode);
    canvas.draw(root);
    EXPECT_THAT(canvas.at(140, 140), isAbout(overGrey));
    // The next case must meet the bare grey again.
    sprite->removeFromParent();
  }
}

TEST_F(RendererTest, ABoardOfBubblesTakesOneDrawCall) {
  Texture* sheet = Texture::createWithImage(makeQuarters(64));
  for (int i = 0; i < 264; ++i) {
    Sprite* bubble = Sprite::createWithTexture(sheet, {i % 4 * 10, 0, 10, 10});
    bubble->setPosition(10 + i % 11 * 12, 10 + i / 11 * 12);
    for (int overlay = 0; overlay < 20; ++overlay) {
      // The hidden overlays are 20 for each bubble. They must cost no quads, and neither they nor
      // the separate parent nodes may split the batch.
      bubble->addChild(Sprite::createWithTexture(sheet));
      bubble->getChildren().back()->setVisible(false);
    }
    root->addChild(Node::create());
    root->getChildren().back()->addChild(bubble);
  }
  canvas.draw(root);
  EXPECT_EQ(canvas.getStats().drawCalls, 1);
  EXPECT_EQ(canvas.getStats().quads, 264);
}

TEST_F(RendererTest, LoosePicturesShareACallAndUnseenOnesCostNothing) {
  add(Image(20, 20, kRed));
  // Blend modes differ between neighbours here, yet all three visible sprites must fit into one
  // call.
  add(Image(20, 20, kGreen), {20, 0})->setBlendMode(BlendMode::Additive);
  add(Image(20, 20, kBlue), {40, 0});
  // Ends at x -1, just outside the canvas. The three sprites after it are unseen because of clear
  // pixels, zero opacity and zero scale.
  add(Image(20, 20, kRed), {-21, 0});
  add(Image(20, 20, kClear));
  add(Image(20, 20, kRed))->setOpacity(0);
  add(Image(20, 20, kRed))->setScale(0);
  canvas.draw(root);
  EXPECT_EQ(canvas.getStats().drawCalls, 1);
  EXPECT_EQ(canvas.getStats().quads, 3);
}

TEST_F(RendererTest, MoreQuadsThanOneCallHoldsAreAllDrawn) {
  Texture* dot = Texture::createWithImage(Image(1, 1, kRed));
  // With the green one there are 17001 quads, more than one call takes, so the batch has to be
  // sent and begun again.
  for (int i = 0; i < 17000; ++i) root->addChild(Sprite::createWithTexture(dot));
  // Added last, so it comes after the split and shows that the second call is drawn properly.
  add(Image(4, 4, kGreen), {50, 50});
  canvas.draw(root);
  EXPECT_EQ(canvas.getStats().drawCalls, 2);
  EXPECT_EQ(canvas.at(51, 51), kGreen);
}

TEST_F(RendererTest, NeighboursOnAPageNeverBleedIn) {
  // The room that these leave still holds their pixels.
  for (int i = 0; i < 3; ++i) Texture::createWithImage(Image(64, 64, kRed))->getStorage();
  // One picture is held, so the page survives when the pool is drained and the other three give up
  // their room.
  const RefPtr<Texture> keepsThePage = Texture::createWithImage(Image(64, 64, kRed));
  keepsThePage->getStorage();
  Ref::drainAutoreleasePool();
  // The green picture can now land on leftover red pixels, which would show at its edges if
  // sampling went too far.
  Sprite* sprite = add(Image(31, 31, kGreen));
  for (float scale : {8.0f, 1.0f, 0.4f, 0.2f, 0.1f}) {
    sprite->setScale(scale);
    canvas.draw(root);
    // The last pixel fully covered, for example 31 * 0.4 = 12.4, rounded to 12 pixels, so index
    // 11.
    const int last = std::lround(31 * scale) - 1;
    EXPECT_EQ(canvas.at(0, 0), kGreen) << scale;
    EXPECT_EQ(canvas.at(last, last), kGreen) << scale;
  }
}

TEST_F(RendererTest, FineDetailAveragesOutWhenDrawnSmall) {
  Image stripes(240, 240, kBlack);
  // The width is even, so even indices are the even columns and the stripes run upright.
  for (int i = 0; i < 240 * 240; i += 2) stripes.getPixels()[i] = kWhite;
  Sprite* sprite = add(stripes);
  for (float scale : {0.5f, 1 / 3.0f, 0.2f}) {
    sprite->setScale(scale);
    canvas.draw(root);
    // Taking single pixels would give pure black or white columns instead of the mean, 128.
    for (int x = 0; x < 40; ++x) ASSERT_THAT(canvas.at(x, 10), isAbout(Color{128, 128, 128})) << scale;
  }
}

TEST_F(RendererTest, FreedRoomOnAPageIsUsedAgain) {
  // This sprite stays under the root, so its page stays in use through all the rounds.
  const unsigned page = add(Image(8, 8, kRed))->getTexture()->getStorage()->getCopy(1, 1).slot.getGlName();
  for (int round = 0; round < 40; ++round) {
    for (int i = 0; i < 3; ++i) {
      // The widths grow by one pixel each round, so freed room cannot simply be handed to a
      // picture of the same size. All rounds together need over 14 million pixels.
      ASSERT_EQ(
          Texture::createWithImage(Image(300 + round, 400))->getStorage()->getCopy(1, 1).slot.getGlName(),
          page);
    }
    Ref::drainAutoreleasePool();
  }
}

TEST_F(RendererTest, PicturesOfAnySizeKeepTheirPixelsWhenPagesOverflow) {
  const Size sizes[] = {{700, 700}, {2048, 600}, {1100, 1900}, {3000, 20}, {40, 1500}};
  // The red channel rises by 6 with each picture, so a mix-up of two pictures shows as a wrong
  // colour.
  const auto shade = [](int i) { return Color{toChannel(i * 6), toChannel(255 - i * 6), 90}; };
  for (int i = 0; i < 30; ++i) {
    // The first ten go through the odd shapes twice, and the other twenty are large squares that
    // fill up pages.
    const Size size = sizes[i < 10 ? i % 5 : 0];
    add(Image(size.width, size.height, shade(i)), {i * 10, 0})->stretchTo({10, 10});
  }
  canvas.draw(root);
  for (int i = 0; i < 30; ++i) EXPECT_EQ(canvas.at(i * 10 + 5, 5), shade(i)) << i;
}

TEST_F(RendererTest, ClipsNestAndEnd) {
  const auto makeClip = [](Size size) {
    Panel* panel = Panel::create();
    panel->setAnchorPoint({0, 0});
    panel->setContentSize(size);
    panel->setClipping(true);
    return panel;
  };
  Panel* outer = makeClip({50, 50});
  outer->setPosition(20, 20);
  outer->setScale(2);
  Panel* inner = makeClip({100, 20});
  inner->setPosition(10, 10);
  root->addChild(outer);
  outer->addChild(inner);
  add(Image(200, 200, kRed), {-50, -50}, inner);
  canvas.draw(root);
  // The outer clip covers 20 to 120 on both axes. The inner one starts at 20 + 10 * 2 = 40 and is
  // 200 by 40 after scaling, so the outer one cuts it off at x 120.
  EXPECT_THAT(canvas.getInkBox(), isAbout(Rect(40, 40, 80, 40), 0));

  add(Image(200, 5, kGreen), {0, 0}, outer);
  add(Image(5, 5, kBlue), {200, 200});
  canvas.draw(root);
  // This spot lies outside the inner clip, so that clip must have ended, while the outer one still
  // cuts off x 125.
  EXPECT_EQ(canvas.at(25, 25), kGreen);
  EXPECT_EQ(canvas.at(125, 25), kBlack);
  EXPECT_EQ(canvas.at(202, 202), kBlue);
}

TEST_F(RendererTest, ARenderTextureKeepsOrientationAndTransparency) {
  Sprite* original = makeSprite(makeQuarters(20), {10, 0});
  original->setOpacity(128);
  // The captured area is larger than the picture and leaves empty margins, which must stay
  // transparent.
  Sprite* copy = Sprite::createWithTexture(RenderTexture::capture(*original, 40, 30));
  copy->setAnchorPoint({0, 0});
  add(Image(100, 100, {0, 100, 0}));
  root->addChild(copy);
  canvas.draw(root);
  // Half red over green 100 gives 128 and 50. Applying the opacity a second time would leave red
  // at about 64.
  EXPECT_THAT(canvas.at(15, 15), isAbout(Color{128, 50, 0}));
  // Blue is the bottom left quarter, so an upside-down copy would fail here.
  EXPECT_THAT(canvas.at(15, 5), isAbout(Color{0, 50, 128}));
  EXPECT_THAT(canvas.at(5, 25), isAbout(Color{0, 100, 0}));
}

TEST(GlViewTest, MapsTheMouseToTheWorld) {
  const GlView view("test", {200, 400}, GlView::Mode::Offscreen);
  // Window coordinates count down from the top and the world's count up from the bottom: 400 - 100
  // = 300.
  EXPECT_EQ(view.windowToLogical({50, 100}), Vec2(50, 300));
}

TEST(GlViewTest, RefusesToRunUnseen) {
  // With none of these set, SDL has no display to connect to and no driver to fall back on by
  // name.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
    unsetenv(name);
  EXPECT_THAT(
      [] {
        GlView("test", {200, 400}, GlView::Mode::Window);
      },
      testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("cannot open")));
  // A constructor that throws must not leave its view behind as the current one.
  EXPECT_EQ(GlView::getCurrent(), nullptr);
}

}  // namespace
