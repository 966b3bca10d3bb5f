/*
 * Fills a gift popup with words from announce and pictures from addPictures, which each sort the
 * gift by themselves. Both let the ticket flag win over everything else, then look at the amount
 * of coins and the kind of boost, though not in the same order. A new sort of gift therefore needs
 * a place in both. Filling a popup is more than display, since announcing certain boosts also
 * publishes an achievement.
 */
#include "Classes/shell/map/GiftPopup.h"

#include <algorithm>
#include <optional>

#include "Classes/gameplay/screen/ArcadeLevelLayer.h"
#include "Classes/services/bridges/Achievements.h"
#include "Classes/shell/popups/GiftPictures.h"
#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Lookup.h"

using namespace engine;
using namespace puzzle::giftPictures;

namespace puzzle {
namespace {

constexpr const char* kTitleImage = "Image_8";

// A boost that can be announced as new; the achievement stays empty where there is none to
// publish.
struct NewBoost {
  BoostTypes kind;
  const char* text;
  std::optional<EAchievementType> achievement;
};

constexpr NewBoost kNewBoosts[] = {
    {BoostTypes::Bomb, "Explosive Cotton Candy!", std::nullopt},
    {BoostTypes::Fireball, "Dragon's fire bubble!", EAchievementType::UNLOCK_FIREBALL},
    {BoostTypes::Sniper, "Super soap bubble!", EAchievementType::UNLOCK_SNIPER},
    {BoostTypes::Magic, "Magic Bubbles!", EAchievementType::UNLOCK_MAGIC_BUBBLE},
    {BoostTypes::PreLevelMulticolor, "Rainbow Bubbles!", EAchievementType::UNLOCK_RAINBOW_BUBBLE},
};

std::string announce(const PopupGift& gift, const GiftAmounts& amounts) {
  if (amounts.isTicket) {
    if (amounts.tickets == 1) return "You earned a ticket\nfor the next episode";
    // A ticket gift with no tickets gets an empty text and does not fall through to the coins.
    return amounts.tickets > 1 ? format("You earned %d tickets\nfor the next episode", amounts.tickets) : "";
  }
  // The kind is tested before the amount, so a coin gift of 0 still reads "You found 0 coins". For
  // other kinds, an amount of 1 or more turns the message into earned coins and the boost goes
  // unmentioned.
  if (gift.kind == PopupGift::kCoins) return format("You found %d coins", amounts.coins);
  if (amounts.coins >= 1) return format("You earned %d coins", amounts.coins);
  const NewBoost* boost = std::ranges::find(kNewBoosts, gift.kind, &NewBoost::kind);
  // Kinds outside the table get no text and no achievement.
  if (boost == std::end(kNewBoosts)) return "";
  if (boost->achievement) Achievements::getInstance()->publishAchievement(*boost->achievement);
  return boost->text;
}

void addBoostPicture(Node& frame, BoostTypes kind) {
  if (kind == BoostTypes::Magic) return addMagicBubble(frame, Stars::Sized);
  // Reached only when a coin gift has an amount below 1. It has to come before GetBoostImage,
  // which would take the shared number for the boost.
  if (kind == PopupGift::kCoins) return addLantern(frame, "boost_multicolor.png");
  const std::string file = ArcadeLevelLayer::GetBoostImage(kind);
  kind == BoostTypes::PreLevelMulticolor ? addOnDisc(frame, file) : addLantern(frame, file);
}

void addPictures(Node* popup, Node& frame, const PopupGift& gift, const GiftAmounts& amounts) {
  if (amounts.isTicket) {
    ui::setImage(popup, kTitleImage, "popop_ticketearned_title.png");
    // The 0 after %d is literal, so the frame name comes out as "endworld_tickets00.png".
    addCentred(frame, Sprite::createWithSpriteFrameName(format("endworld_tickets%d0.png", 0)));
  } else if (amounts.coins < 1) {
    addBoostPicture(frame, gift.kind);
  } else if (gift.kind == PopupGift::kCoins) {
    ui::setVisible(popup, kTitleImage, false);
    ui::setVisible(popup, "title", true);
    addCentred(frame, Sprite::create("CoinsPrezent.png"), 1.5f);
  } else {
    ui::setImage(popup, kTitleImage, "popop_quest_title.png");
    addCentred(frame, Sprite::create("popup_quest_bear.png"), 1.5f);
  }
}

}  // namespace

void fillGiftPopup(Node* popup, const PopupGift& gift, const GiftAmounts& amounts) {
  const std::string text = announce(gift, amounts);
  // Both labels must hold the same words, so any change of text has to go to the two of them.
  ui::setText(popup, "text_front", text);
  ui::setText(popup, "text_back", text);
  spinShine(popup);
  // Without a frame the words are still shown, but addPictures is skipped, and with it the change
  // of title.
  if (Node* frame = emptyFrame(popup, "boost_img")) addPictures(popup, *frame, gift, amounts);
}

}  // namespace puzzle
