/*
 * Reads packed layout files through the engine and checks them against what the game expects of
 * them. A table gives, for each layout, the names that must be found, split by the widget class
 * they are searched as. One test walks the table, reads each layout once, and uses the same root
 * for the searches and for comparing button areas in world space. A second test compares the top
 * edges of two popups with that of their title ribbon. Both need a live session around the reading
 * and keep it until they end.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/ui/LayoutButton.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/TextWidget.h"
#include "tools/dev/Session.h"

using namespace engine;

namespace {

/// The widgets that the game looks up, by what it does with them. It skips one that is missing or of the
/// wrong kind without a word, which would leave a dead button or a stale number.
struct Contract {
  // The file name without its ending; the test adds ".json" before reading.
  const char* layout;
  // Names here are searched as LayoutButton, so a plain widget of that name fails. These are also
  // the widgets whose areas are compared with each other and with the popup's box.
  const char* buttons;
  // Names within a string are separated by spaces, so a widget name containing a space can't be
  // listed.
  const char* texts = "";
  // For widgets where being present is enough: they are searched as the general Widget.
  const char* others = "";
};

// A new lookup in the game needs its name added here, or a layout that lacks it will still pass.
// Adjacent string literals join without a separator, so a list broken over two lines needs the
// space at the end of the first part, as in win_game.
constexpr Contract kContracts[] = {
    {"allow_notifications", "x_btn no_btn yes_btn"},
    {"boost_shop", "x_btn buy_btn", "boost_price_font buy_for_txt",
     "coin_ico boost1_panel boost2_panel boost3_panel boost4_panel boost5_panel boost6_panel boost7_panel"},
    {"boosts", "play_btn", "text_front text_back", "boost_shine boost_img Image_8"},
    {"connect_failed", "x_btn try_again_btn"},
    {"connect_fb", "x_btn fb_btn"},
    {"daily_bonus_video2",
     "x_btn collect_btn watch_btn prize1 prize2 prize3 prize4 prize5 prize6 prize7 prize8 prize9",
     "day_font prize_amount_font Timer", "prize_icon claimed_img unlock_popup unlock_at_level_5 time_unlock"},
    {"error_popup", "x_btn ok_btn", "error_title error_info"},
    {"exit_game", "x_btn stay_btn exit_btn rateus_btn moregames_btn", "rateus_txt"},
    {"friends_item", "",
     "friend_name friend_score_font friend_place1 friend_place2 friend_place3 friend_place4",
     "friend_pic 1_friend 2_friend 3_friend 4_friend"},
    {"how_to_play", "x_btn"},
    {"leaderboard", "x_btn achievements_btn leaderboard_btn"},
    {"level_friends", "close_btn", "level_num"},
    {"level_friends_item", "", "", "fb_frame"},
    {"messageWindow", "close_btn_0 accept_btn_0", "", "checkbox_all_0"},
    {"message_item", "", "top_text bottom_text message_type", "checkbox_item fb_frame"},
    {"out_of_bubbles", "x_btn outof_buy_btn watch_ads_ico", "watch_ads_txt price_font", "ads_popup TVpanel"},
    {"popup_beforelevel_target", "close_button", "text_top text_bottom score_text",
     "title_img middle_img target_score"},
    {"popup_resetconfirm", "close_btn yes_btn no_btn"},
    {"popup_surprize", "", "num_points", "boost_shine boost_stars points gifts suprize_img"},
    {"popup_tutorial", "play_btn", "text_up_front text_up_back text_down_front text_down_back",
     "main_img mission_circle"},
    {"quit_game", "x_btn quit_btn resume_btn"},
    {"rate_us", "x_btn rate_now_btn never_btn later_btn"},
    {"settings",
     "x_btn sound_btn music_btn notifications_btn facebook_st_btn switch switch_1 switch_2 switch_3",
     "user_id"},
    {"settings_old",
     "exit_btn easy_btn hard_btn extreme_btn line_aim cross_aim tap_aim colorblind_btn save_btn rate_us_btn",
     "choose_difficulty_txt choose_aming_txt colorblind_txt"},
    {"start_game", "x_btn go_btn connect_btn me_btn", "level_txt mission_font",
     "friends_panel star_full_left star_full_center star_full_right"},
    {"tutorial_popup", "x_btn settings_btn", "", "tutorial_stone tutorial_black_hole tutorial_laser"},
    {"update_version", "x_btn skip_btn update_btn"},
    {"win_game", "x_btn replay_btn next_btn share_btn connect_btn me_btn", "level_font score_font coins_font",
     "friends_panel earn_pannel lost_txt levelcomplete_txt star_full_left star_full_center star_full_right "
     "star_empty_left star_empty_center star_empty_right"},
};

// Reports each missing name and leaves it out of the result, so one run shows all gaps of a layout
// and callers never meet a null pointer.
template <class T>
std::vector<T*> findAll(Node* root, const char* names) {
  std::vector<T*> widgets;
  std::istringstream words(names);
  for (std::string name; words >> name;) {
    T* widget = ui::find<T>(root, name);
    EXPECT_TRUE(widget) << name;
    if (widget) widgets.push_back(widget);
  }
  return widgets;
}

// Converts two opposite corners and takes their difference, which includes the scale and offset of
// the parents. Corners at (100, 200) and (180, 260) give a box of 80 by 60 at (100, 200). The
// result bounds the node as long as it is neither turned nor mirrored.
Rect worldBounds(const Node& node) {
  const Vec2 low = node.convertToWorldSpace({});
  const Vec2 high = node.convertToWorldSpace(node.getContentSize().at(1, 1));
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Checks two opposite corners of each button against the popup, which is enough for upright boxes.
// Then it compares the button with those before it in the list, so each pair is met once: three
// buttons make three comparisons.
void expectApartAndInside(const std::vector<LayoutButton*>& buttons, const Rect& popup) {
  for (auto button = buttons.begin(); button != buttons.end(); ++button) {
    const Rect bounds = worldBounds(**button);
    EXPECT_TRUE(popup.contains(bounds.origin) && popup.contains({bounds.maxX(), bounds.maxY()}))
        << (*button)->getName() << " could be off the screen";
    // Stopping at the current button also keeps it from being compared with itself, which would
    // count as an overlap.
    for (auto other = buttons.begin(); other != button; ++other) {
      EXPECT_FALSE(bounds.intersects(worldBounds(**other)))
          << (*button)->getName() << " takes touches from " << (*other)->getName();
    }
  }
}

}  // namespace

TEST(Layouts, HaveTheWidgetsThatTheGameUsesAndKeepTheirButtonsApart) {
  dev::Session session({.saves = false});
  for (const Contract& contract : kContracts) {
    SCOPED_TRACE(contract.layout);
    Widget* root = LayoutReader::read(std::string(contract.layout) + ".json");
    // The searches below need a root, so a layout that can't be read ends the whole test and the
    // rest of the table is not checked.
    ASSERT_TRUE(root);
    // The returned widgets are dropped here, because the search itself reports what is missing.
    findAll<TextWidget>(root, contract.texts);
    findAll<Widget>(root, contract.others);
    expectApartAndInside(findAll<LayoutButton>(root, contract.buttons), worldBounds(*root));
  }
}

TEST(Layouts, TheResultAndTheLevelsPopupHoldTheirTitlesWithinTheBoxesThatTheyAreFittedBy) {
  // On a squat screen these are fitted by their height, so a title standing above its box would reach over
  // the top bar of the level or the top menu of the map.
  dev::Session session({.saves = false});
  for (const char* layout : {"win_game.json", "start_game.json"}) {
    SCOPED_TRACE(layout);
    Widget* root = LayoutReader::read(layout);
    ASSERT_TRUE(root);
    Widget* ribbon = ui::find<Widget>(root, "ribbon");
    ASSERT_TRUE(ribbon);
    // Equal edges pass. The sides and the bottom of the ribbon are not compared.
    EXPECT_LE(worldBounds(*ribbon).maxY(), worldBounds(*root).maxY());
  }
}
