/*
 * Checks the promotion bridge and the scene that shows its advertisement, with scripted host
 * answers in place of a real platform. fetch() scripts an answer and has the bridge fill the
 * shared ad, open() shows that ad, and expectClosed() checks that the fixture's scene runs again.
 * A test must therefore fetch with success before it opens.
 */
#include "Classes/services/bridges/CrossPromotionScene.h"
#include "engine/render/Sprite.h"
#include "tests/services/ServicesTest.h"

using namespace engine;
using namespace testing;

namespace {

class CrossPromotionTest : public test::ServicesTest {
 protected:
  bool fetch(const std::string& link, HostValue picture = dev::makePng(64)) {
    host->setAnswer(
        "adForUnit",
        HostResult::ofObject(
            {{"promoName", "fen"}, {"link", link}, {"ad", "fen.png"}, {"ad_image_arr", picture}}));
    return promotions->adForUnit(CrossPromotion::kMoreGamesUnit, false, ad);
  }

  // Returns void because ASSERT_TRUE can stand only in a function without a result.
  void open() {
    CrossPromotionScene::Open(ECPSceneMode::TitleText, Sprite::create("bg1.png"),
                              Sprite::create("screenBeforeLevel_x.png"), ad, "fonts/default.ttf", kWhite);
    test::stepSeconds(0.5f);
    ASSERT_TRUE(Director::getInstance()->getRunningLayer<CrossPromotionScene>());
  }

  void expectClosed() {
    test::stepFrames(2);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), scene);
  }

  CrossPromotion* const promotions = CrossPromotion::getInstance();
  SPromotionalAd ad;
};

TEST_F(CrossPromotionTest, HasAnAdvertisementOnlyWithAPicture) {
  EXPECT_FALSE(fetch("https://example.org", {}));
  EXPECT_FALSE(fetch("https://example.org", "not a picture"));
  ASSERT_TRUE(fetch("https://example.org"));

  // A host that does not know the call leaves the earlier picture in ad, whereas the empty answer
  // below clears both pointers but keeps the name, unit and link.
  host->setAnswer("adForUnit", HostResult::notFound());
  EXPECT_FALSE(promotions->adForUnit("other", false, ad));
  EXPECT_TRUE(ad.ad);

  host->setAnswer("adForUnit", HostResult::of());
  EXPECT_FALSE(promotions->adForUnit("other", false, ad));
  EXPECT_THAT(ad, FieldsAre("fen", "moregames", "https://example.org", IsNull(), IsNull()));

  host->setAnswer("gameResumed", HostResult::of());
  EXPECT_FALSE(promotions->gameResumed(false, ad));
  EXPECT_EQ(ad.unit, "paused");
}

TEST_F(CrossPromotionTest, ATapOnTheAdvertisementOpensOnlyASafeLink) {
  for (const char* link : {"market://details?id=fen", "file:///etc/passwd"}) {
    ASSERT_TRUE(fetch(link));
    open();
    test::tapAt(visibleSize().center());
    expectClosed();
  }
  // Both scenes count as shown, but of the two links only the market one reaches the host.
  EXPECT_THAT(callsOf("adShown"), SizeIs(2));
  EXPECT_THAT(callsOf("openLink"), ElementsAre("fen|moregames"));
}

TEST_F(CrossPromotionTest, TheCornerButtonAndTheBackKeyCloseItOnce) {
  ASSERT_TRUE(fetch("https://example.org"));
  open();
  const float halfSide = visibleSize().width * 0.4f;
  // Aims 5 units inside the corner of a square: at a width of 300 halfSide is 120, so the tap
  // lands 115 right of and above the centre.
  test::tapAt(visibleSize().center() + Vec2(halfSide - 5, halfSide - 5));
  expectClosed();

  open();
  // Both releases come before the next frame, so the second must not count. With the corner button
  // that makes two dismissals, not three.
  for (int presses = 0; presses < 2; ++presses)
    InputDispatcher::getInstance()->keyReleased(engine::Key::Back);
  expectClosed();
  EXPECT_THAT(callsOf("adDissmissed"), SizeIs(2));
  EXPECT_THAT(callsOf("openLink"), IsEmpty());
}

}  // namespace
