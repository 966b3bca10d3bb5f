/*
 * Taps the aiming and colour-blind buttons in the options menu of a running level and checks that
 * each tap is stored in the settings. For the colour-blind button it also looks at the overlay of
 * the loaded ball.
 */
#include <gtest/gtest.h>

#include "Classes/gameplay/screen/ArcadeLevelLayer.h"
#include "engine/storage/Settings.h"
#include "tools/dev/Session.h"

namespace puzzle {
namespace {

TEST(AimingOptions, EachTapIsSavedAndReachesTheBoard) {
  dev::Session session({.saves = false, .draws = false});
  ArcadeLevelLayer* screen = session.enterLevel(1);
  session.wait(3);
  screen->OptionsMenu();
  session.wait(1);

  const std::pair<const char*, classic::EAIM_METHOD> choices[] = {
      {"tap_aim", classic::kAimNone}, {"line_aim", classic::kAimLaser}, {"cross_aim", classic::kAimTarget}};
  for (const auto& [button, method] : choices) {
    session.tap(button);
    EXPECT_EQ(engine::Settings::getInstance()->getInt("puzzleModeAim", -1), method) << button;
  }
  // The button toggles, so this order relies on the setting being off at first.
  for (const bool on : {true, false}) {
    session.tap("colorblind_btn");
    EXPECT_EQ(engine::Settings::getInstance()->getBool("ColorBlind"), on);
    EXPECT_EQ(screen->GetMyBall()->GetOverlay(Ball::kColorBlindOverlay)->isVisible(), on);
  }
}

}  // namespace
}  // namespace puzzle
