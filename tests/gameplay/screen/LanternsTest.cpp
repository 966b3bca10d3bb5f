/*
 * Covers the bomb and fireball lanterns beside the board, which sell a boost when empty and give a
 * free one when charged. Tests light them through the screen's own calls or by buying, tap them,
 * and compare the armed boost in the rules with the coins, the stored stock and the glow. The last
 * two check that lit lanterns and opened shops leave no objects behind.
 */
#include <algorithm>
#include <cstdint>

#include "Classes/gameplay/screen/hud/Lantern.h"
#include "Classes/shell/wallet/Boost.h"
#include "Classes/shell/widgets/DefaultBubbleMenuItem.h"
#include "engine/core/WeakPtr.h"
#include "engine/render/Sprite.h"
#include "tests/gameplay/screen/LevelScreen.h"

using namespace engine;
using namespace puzzle;
using namespace testing;

namespace {

class Lanterns : public test::LevelScreen {
 protected:
  // Loads a new Boost from storage each time, so it sees what was saved and not what the screen
  // holds.
  static int stored(BoostTypes kind) {
    Boost boost(kind);
    boost.Load();
    return boost.GetCount();
  }

  static void store(BoostTypes kind, int count) {
    Boost boost(kind);
    boost.SetCount(count);
    boost.Save();
  }

  Lantern& fireball() const { return *screen->GetLantern(BoostTypes::Fireball); }
};

TEST_F(Lanterns, AnEmptyOneSellsItsBoostAndArmsIt) {
  start();
  session.tap(kBombLantern);
  waitForPopup("boost_shop");
  session.tap("x_btn");
  waitForPlay();
  EXPECT_EQ(rules().GetCurrentBoost(), kNoBoost);

  buyFrom(kBombLantern);
  EXPECT_EQ(rules().GetCurrentBoost(), BoostTypes::Bomb);
  // The player starts with 30 coins, so the boost cost 10. It is armed at once and never enters
  // the stored stock, which stays at 0.
  EXPECT_EQ(coins(), 20);
  EXPECT_EQ(stored(BoostTypes::Bomb), 0);
  // While one boost is armed, the other lantern and the swap are locked until the shot has been
  // played.
  EXPECT_FALSE(canTap(kFireballLantern));
  EXPECT_FALSE(canTap("swap_arrow.png"));

  playTurns(1);
  EXPECT_TRUE(canTap(kFireballLantern));
  EXPECT_TRUE(canTap("swap_arrow.png"));
}

TEST_F(Lanterns, NeitherAStartNorAReplayTouchesTheStoredStock) {
  store(BoostTypes::Bomb, 3);
  store(BoostTypes::Fireball, 2);
  start();
  buyFrom(kBombLantern);
  chooseFromMenu(kMenuReplay);
  waitForPlay();

  EXPECT_EQ(stored(BoostTypes::Bomb), 3);
  EXPECT_EQ(stored(BoostTypes::Fireball), 2);
  EXPECT_EQ(rules().GetCurrentBoost(), kNoBoost);
  // Two fireballs are in stock, yet the lantern opens the shop: stored boosts do not light it.
  session.tap(kFireballLantern);
  waitForPopup("boost_shop");
}

TEST_F(Lanterns, ChargingLightsOneWhoseFirstFreeUseRetiresItsHint) {
  start();
  screen->runExplodeCandyAnimation(screen->GetBubbleAtIndex(0, 0), 3);
  session.wait(1);
  // Seven units make a full charge, so three give 300 / 7, about 42.9, and four more reach 100.
  EXPECT_NEAR(fireball().getCharge(), 300.0 / 7, 0.01);
  screen->runExplodeCandyAnimation(screen->GetBubbleAtIndex(0, 0), 4);
  session.wait(1.2f);
  EXPECT_FLOAT_EQ(fireball().getCharge(), 100);
  EXPECT_TRUE(fireball().isHintShown());

  session.tap(kFireballLantern);
  EXPECT_EQ(rules().GetCurrentBoost(), BoostTypes::Fireball);
  // A charged lantern costs no coins, but using it empties the charge.
  EXPECT_EQ(coins(), 30);
  EXPECT_FALSE(screen->HasFireballLantern());
  EXPECT_EQ(fireball().getCharge(), 0);

  // Lit a second time, it shows no hint, because the first use was saved in the settings.
  screen->FireballLantern();
  EXPECT_FALSE(fireball().isHintShown());
  EXPECT_TRUE(settings().getBool("pressed_on_fireball_lantern"));
}

TEST_F(Lanterns, AnUnlitOneBreathesBehindItsButtonAndALitOnePulsesInFrontUntilUsed) {
  start();
  const Sprite* glow = fireball().getGlow();
  const int buttonsZ = fireball().getButton()->getParent()->getZOrder();
  EXPECT_FALSE(glow->isVisible());

  playTurns(1);
  ASSERT_TRUE(glow->isVisible());
  EXPECT_LT(glow->getZOrder(), buttonsZ);
  EXPECT_EQ(glow->getPosition(), fireball().getButton()->getPosition());
  const float buttonWidth = fireball().getButton()->getBoundingBox().size.width;
  EXPECT_NEAR(glow->getBoundingBox().size.width, 0.5f * buttonWidth, 1);
  // Each starts at the opposite extreme, so the first frame replaces both.
  std::uint8_t faintest = 255, brightest = 0;
  // Long enough for the glow to pass through both its faintest and its brightest point.
  for (int frame = 0; frame < 2 * 60; ++frame) {
    session.step();
    faintest = std::min(faintest, glow->getOpacity());
    brightest = std::max(brightest, glow->getOpacity());
  }
  EXPECT_LT(faintest, 20);
  EXPECT_GT(brightest, 235);

  screen->FireballLantern();
  EXPECT_GT(glow->getZOrder(), buttonsZ);
  EXPECT_GT(glow->getBoundingBox().size.width, buttonWidth);
  session.tap(kFireballLantern);
  ASSERT_EQ(rules().GetCurrentBoost(), BoostTypes::Fireball);
  screen->HideCancelBoost();
  // Shown with the other controls again, but behind the background.
  EXPECT_TRUE(!glow->isVisible() || glow->getZOrder() < 0);
}

TEST_F(Lanterns, ALitOneStaysLitWhenTheRulesRefuseIt) {
  start();
  screen->BombLantern();
  shoot();
  // The shot is still under way, so the rules turn the boost down and the lantern must keep its
  // charge.
  session.tap(kBombLantern);
  waitForPlay();
  EXPECT_TRUE(screen->HasBombLantern());
  EXPECT_EQ(rules().GetCurrentBoost(), kNoBoost);
}

TEST_F(Lanterns, LightingLeavesNothingBehind) {
  start();
  const auto lightAndReplay = [&] {
    screen->FireballLantern();
    screen->BombLantern();
    screen->newGameButtonClicked();
    session.wait(4);
    return Ref::getLiveCount();
  };
  // The first round may create objects that stay for good, so the second is compared with it and
  // not with the count at the start.
  const std::size_t afterFirst = lightAndReplay();
  EXPECT_EQ(lightAndReplay(), afterFirst);
  EXPECT_FALSE(screen->HasBombLantern());
  EXPECT_FALSE(fireball().isHintShown());
}

TEST_F(Lanterns, AScreenThatOpenedBothShopsIsFreed) {
  start({.moves = 6});
  playTurns(1);
  buyFrom(kExtraShots);
  buyFrom(kFireballLantern);
  // A weak pointer does not keep the screen alive, and it turns null once the screen is freed.
  const WeakPtr<Node> left = screen;
  session.pressKey(Key::Back);
  waitForPopup("quit_game");
  session.tap("quit_btn");
  session.wait(0.1f);
  EXPECT_EQ(dev::currentScreen(), "map");
  EXPECT_EQ(left.get(), nullptr);
  // Changes the coins after the screen is gone, so that a listener the shops had left on the
  // wallet would run here.
  Wallet::getInstance()->SetCoinsCount(99);
}

}  // namespace
