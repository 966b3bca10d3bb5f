/*
 * Checks what the map's popups show and what they report. The tests drive the map with play
 * scripts, then read widgets by name and compare their texts, pictures and visibility with tables
 * of cases. The gift test also follows each popup until the map has its buttons back, the goal
 * test fills a popup straight from level data without opening the map, and the rating test listens
 * to the host's calls.
 */
#include "Classes/levels/LevelCase.h"
#include "Classes/levels/LevelInitializer.h"
#include "Classes/shell/map/GoalInfo.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/TextWidget.h"
#include "tests/shell/map/MapTest.h"

using namespace engine;
using puzzle::PopupGift;
using testing::ElementsAre;

namespace {

std::string textOf(Node* root, const char* name) {
  return ui::find<TextWidget>(root, name)->getText();
}

using MapPrompts = MapTest;

TEST_F(MapPrompts, EachGiftHasItsWordsAndItsPictureAndGivesTheMapBack) {
  struct Case {
    BoostTypes kind;
    puzzle::GiftAmounts amounts;
    const char* text;
    const char* picture;
  };
  // Amounts decide the words before the kind does: Bomb gives ticket words or coin words depending
  // on what is filled in, while Magic with nothing filled in is named by its kind. One ticket has
  // its own singular form, and zero coins get another picture than five.
  const Case cases[] = {
      {BoostTypes::Bomb, {true, 1, 9}, "You earned a ticket\nfor the next episode", "endworld_tickets00.png"},
      {BoostTypes::Bomb, {true, 3}, "You earned 3 tickets\nfor the next episode", "endworld_tickets00.png"},
      {BoostTypes::Bomb, {.coins = 20}, "You earned 20 coins", "popup_quest_bear.png"},
      {PopupGift::kCoins, {.coins = 5}, "You found 5 coins", "CoinsPrezent.png"},
      {PopupGift::kCoins, {}, "You found 0 coins", "boost_multicolor.png"},
      {BoostTypes::Magic, {}, "Magic Bubbles!", "red.png"},
      {BoostTypes::PreLevelMulticolor, {}, "Rainbow Bubbles!", "boost_bg.png"},
  };
  play("map");
  for (const Case& gift : cases) {
    bool taken = false;
    // The callback holds a reference to a local of this loop pass, so the script below waits for
    // the popup to go before the pass ends.
    map().OpenBoostUnlockPopup(
        {gift.kind}, [&] { taken = true; }, gift.amounts);
    play("wait 1\nexpect buttons play_btn");
    EXPECT_EQ(textOf(&map(), "text_front"), gift.text);
    EXPECT_NE(ui::find(&map(), "boost_img")->findByName(gift.picture), nullptr) << gift.text;
    // The settings button is the sign that the map can be used again; without it the next popup
    // would open over a map still covered.
    play("tap play_btn\nuntil popups none\nuntil buttons has mapui_settings_btn.png");
    EXPECT_TRUE(taken);
  }
}

TEST_F(MapPrompts, TheGoalIsPutIntoWords) {
  const std::tuple<EGoal, ELimitType, const char*> cases[] = {
      {EGoal::kReachScore, ELimitType::kTime, "Reach the target score|in limited time"},
      {EGoal::kReachScore, ELimitType::kMoves, "Reach the target score with|limited number of shots"},
      {EGoal::kClearScreen, ELimitType::kMoves, "Clear all bubbles from screen| "},
      {EGoal::kClearIce, ELimitType::kMoves, "Unwrap all bubbles| "},
      {EGoal::kSaveDolls, ELimitType::kMoves, "Drop all captured dolls| "},
  };
  // This is the level object that LevelCase hands out, so each pass overwrites the goal and limit
  // left by the pass before.
  const auto level = LevelCase::getInstance()->GetLevelByIndex(1, 0);
  level->clearColor = puzzle::kDollColour;
  for (const auto& [goal, limit, lines] : cases) {
    level->goal = goal;
    level->limitType = limit;
    const RefPtr<Widget> popup = LayoutReader::read("popup_beforelevel_target.json");
    puzzle::SetInfoPopup(popup, *level);
    // Joining both lines with a bar checks them in one comparison. A goal with a single line still
    // has a blank in the lower one, hence the cases that end in "| ".
    EXPECT_EQ(textOf(popup, "text_top") + '|' + textOf(popup, "text_bottom"), lines);
    EXPECT_EQ(ui::find(popup, "target_score")->isVisible(), goal == EGoal::kReachScore);
    EXPECT_EQ(ui::find(popup, "middle_img")->isVisible(), goal != EGoal::kReachScore);
  }
}

TEST_F(MapPrompts, EachRateButtonNamesItselfToAnalyticsAndThenOpensTheStore) {
  play("map\nwait 1");
  std::vector<std::string> calls;
  session.getHost().setCallListener([&](const HostMethod& method, auto arguments) {
    const std::string name = method.name;
    if (name == "trackEvent") calls.push_back(std::get<std::string>(arguments[1]));
    if (name == "rateUsClicked") calls.push_back(name);
  });
  play("tap rate_us_btn.png\nkey back\nwait 1\ntap rateus_btn");
  // The listener refers to the local list, so it is taken off before that list goes out of scope.
  session.getHost().setCallListener({});
  // The first three entries come from the button on the map, the last three from the one in the
  // popup that the back key opens. The store call has to come after the tracking calls.
  EXPECT_THAT(calls, ElementsAre("clicked_maplayer", "clicked_maplayer", "rateUsClicked",
                                 "clicked_backbutton", "clicked_backbutton", "rateUsClicked"));
}

}  // namespace
