/*
 * Exercises picture loading from package files through to drawn pixels, along three routes:
 * sprites that load on demand, a preloader that works ahead in steps, and asynchronous requests
 * answered by callback. Most tests write their own files into a scratch package, let frames or
 * loader steps pass, and then ask the shared texture cache what it holds or a canvas what was
 * drawn. The cache and the preloader are singletons, so their state is reached through
 * getInstance() and not owned by a test. The last tests check the decoder alone, on short and
 * oversized input.
 */
#include "engine/render/TextureCache.h"

#include "engine/render/SpriteBatchNode.h"
#include "engine/render/TexturePreloader.h"
#include "tests/support/Canvas.h"
#include "tests/support/Frames.h"
#include "tests/support/ScratchPackage.h"

using namespace engine;
using namespace test;
using testing::ElementsAre;

namespace {

TEST(TextureCacheTest, TheTimedReleaseSparesWhatIsHeld) {
  ScratchPackage package;
  for (const char* file : {"sprite", "frame", "batch", "unused"}) package.add(file, Image(4, 4));
  runNewScene();
  TextureCache* cache = TextureCache::getInstance();
  const auto cached = [cache] {
    std::vector<std::string> files{"sprite", "frame", "batch", "unused"};
    std::erase_if(files, [cache](const std::string& file) { return !cache->getTextureForKey(file); });
    return files;
  };
  RefPtr<Sprite> detached = Sprite::create("sprite");
  const RefPtr<SpriteFrame> frame = SpriteFrame::create("frame");
  const RefPtr<SpriteBatchNode> batch = SpriteBatchNode::create("batch");
  cache->addImage("unused");
  // With the timed release still off, time alone drops nothing: "unused" stays cached although no
  // object uses it.
  stepSeconds(2.5f);
  EXPECT_EQ(cached().size(), 4u);

  cache->setScheduleReleaseUnused(true);
  stepSeconds(1);
  EXPECT_THAT(cached(), ElementsAre("sprite", "frame", "batch"));
  // The sprite belongs to no scene, so this pointer is what kept its texture in use. The frame and
  // the batch node are still held and keep theirs.
  detached.reset();
  stepSeconds(1);
  EXPECT_THAT(cached(), ElementsAre("frame", "batch"));
}

TEST(TexturePreloaderTest, StoresPicturesAheadAndKeepsThem) {
  ScratchPackage package;
  Canvas canvas;
  package.add("early.png", Image(8, 8, kRed));
  package.add("late.png", Image(8, 8, kGreen));
  package.add("cut.png", FileUtils::getInstance()->readAsset("late.png")->substr(0, 50));
  TexturePreloader* preloader = TexturePreloader::getInstance();
  for (const char* file : {"early.png", "absent.png", "cut.png", "late.png"}) preloader->add(file);
  const auto colourOf = [&canvas](const char* file) {
    canvas.draw(Sprite::create(file));
    return canvas.at(1, 1);
  };

  // A single step leaves the work unfinished, so this draw meets a picture that the loader has
  // already taken on.
  preloader->advance();
  EXPECT_EQ(colourOf("early.png"), kRed) << "drawn while the loader has it";
  TextureCache* cache = TextureCache::getInstance();
  while (cache->getTextureForKey("late.png")->awaitsPixels()) preloader->advance();
  // The sprites that colourOf() made are autoreleased. Until the pool is drained they could keep
  // the textures in use, and the removal below would prove nothing about the preloader.
  Ref::drainAutoreleasePool();
  cache->removeUnusedTextures();
  package.add("late.png", "gone");
  // The file no longer holds a picture, so green can come only from the pixels stored earlier.
  EXPECT_EQ(colourOf("late.png"), kGreen);
  EXPECT_THAT(reportedAssets(), ElementsAre("absent.png", "cut.png"));
}

struct AsyncLoadTest : testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(WithAndWithoutAContext, AsyncLoadTest, testing::Bool());

TEST_P(AsyncLoadTest, DeliversOneAFrameInOrderAndSkipsBadFiles) {
  ScratchPackage package;
  std::optional<Canvas> canvas;
  // A canvas is made only for the true parameter; the other run has to deliver the same textures
  // without one.
  if (GetParam()) canvas.emplace();
  package.add("wide.png", Image(600, 500, kRed));
  package.add("narrow.png", Image(2, 5, kRed));
  package.add("bad.png", "not a picture");
  runNewScene();
  TextureCache* cache = TextureCache::getInstance();
  cache->setWaitsForLoader(true);
  std::vector<Texture*> loaded;
  const auto ask = [&](const char* file) {
    cache->addImageAsync(
        file, [&](Texture* texture) { loaded.push_back(texture); }, PixelFormat::RGB888);
  };
  for (const char* file : {"wide.png", "bad.png", "absent.png", "narrow.png", "wide.png"}) ask(file);

  // The counts are read before each frame: none at first, "wide.png" after one frame, nothing new
  // for the two bad files, which use up a frame each, then "narrow.png" and the repeated
  // "wide.png". The last 3 shows that nothing arrives twice.
  for (size_t expected : {0, 1, 1, 1, 2, 3, 3}) {
    ASSERT_EQ(loaded.size(), expected);
    stepFrames();
  }
  EXPECT_EQ(loaded[0]->getContentSize(), Size(600, 500));
  EXPECT_EQ(loaded[0]->getPixelFormat(), PixelFormat::RGB888);
  // The repeated request yields the same texture object, not a second copy.
  EXPECT_EQ(loaded[2], loaded[0]);
  EXPECT_THAT(reportedAssets(), ElementsAre("absent.png", "bad.png"));
  // No frame is stepped after this request, so the callback has to run inside the call.
  ask("narrow.png");
  EXPECT_EQ(loaded.back(), loaded[1]) << "a cached texture comes at once";
}

TEST(TextureCacheTest, APictureLoadedWithoutAContextOrAlphaFormatStillDrawsWithItsAlpha) {
  ScratchPackage package;
  package.add("glass.png", Image(40, 40, kRed.withAlpha(100)));
  TextureCache::getInstance()->setDefaultPixelFormat(PixelFormat::RGB888);
  Sprite* sprite = Sprite::create("glass.png");
  // The canvas is made after the sprite on purpose, so that the picture is loaded before there is
  // one.
  Canvas canvas;
  canvas.draw(sprite);
  // Red at alpha 100 leaves a red of about 100 on the empty canvas; with its alpha lost it would
  // come out at full strength.
  EXPECT_THAT(canvas.at(5, 5), isAbout(Color{100, 0, 0}));
}

TEST(TextureCacheTest, TheFirstPictureOfAKeyStays) {
  Texture* first = TextureCache::getInstance()->addImage(Image(3, 3), "user");
  EXPECT_EQ(TextureCache::getInstance()->addImage(Image(9, 9), "user"), first);
}

TEST(ImageTest, HeadersGiveTheDecodedSizeAndCutFilesFailCleanly) {
  for (const char* file : {"bg.jpg", "star_particle.png"}) {
    const std::string bytes = FileUtils::getInstance()->readAsset(file).value();
    EXPECT_EQ(Image::peekSize(bytes), Image::decode(bytes).value().getSize()) << file;
    // Starts at length 0, so empty input has to be refused as well.
    for (size_t length = 0; length < 100; ++length)
      EXPECT_FALSE(Image::decode(bytes.substr(0, length))) << file;
  }
}

TEST(ImageTest, AnOversizedPictureIsRefused) {
  ScratchPackage package;
  package.add("long.png", Image(Image::kMaxSide + 1, 1));
  // One side beyond the limit is enough for refusal, even though the picture is a single pixel
  // high.
  EXPECT_FALSE(Image::decode(FileUtils::getInstance()->readAsset("long.png").value()));
}

}  // namespace
