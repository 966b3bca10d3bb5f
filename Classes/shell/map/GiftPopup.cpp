#include "Classes/shell/map/GiftPopup.h"

#include <algorithm>
#include <optional>

#include "Classes/effects/particles/circ_stars.h"
#include "Classes/gameplay/screen/ArcadeLevelLayer.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/services/bridges/Achievements.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Lookup.h"

using namespace engine;

namespace puzzle {
namespace {

constexpr const char* kTitleImage = "Image_8";
constexpr const char* kFrame = "boost_img";
enum ZOrder { kBackingZ = 1, kPictureZ, kSparkleZ };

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
    return amounts.tickets > 1 ? format("You earned %d tickets\nfor the next episode", amounts.tickets) : "";
  }
  if (gift.kind == PopupGift::kCoins) return format("You found %d coins", amounts.coins);
  if (amounts.coins >= 1) return format("You earned %d coins", amounts.coins);
  const NewBoost* boost = std::ranges::find(kNewBoosts, gift.kind, &NewBoost::kind);
  if (boost == std::end(kNewBoosts)) return "";
  if (boost->achievement) Achievements::getInstance()->publishAchievement(*boost->achievement);
  return boost->text;
}

void addToMiddle(Node& frame, Node* node, int zOrder) {
  node->setPosition(frame.getContentSize().center());
  frame.addChild(node, zOrder);
}

/// `height` is a share of the frame's.
Sprite* addPicture(Node& frame, Sprite* picture, float height, int zOrder = kPictureZ) {
  picture->scaleToHeight(height * frame.getContentSize().height);
  addToMiddle(frame, picture, zOrder);
  return picture;
}

void addBacking(Node& frame) {
  addPicture(frame, Sprite::create("boost_bg.png"), 1, kBackingZ);
}

void addMagicBubble(Node& frame) {
  addBacking(frame);
  const Sprite* bubble = addPicture(frame, Sprite::createWithSpriteFrameName("red.png"), 0.6f);

  Sprite* aura = Sprite::create(SharedFiles::getInstance()->GetBubbleAuraImage());
  aura->setScale(0.9f * bubble->getScale());
  aura->setOpacity(180);
  aura->runAction(act::forever(act::rotateBy(0.000005f, 1)));
  aura->runAction(act::forever(act::sequence(act::scaleBy(1, 1.1f), act::scaleBy(1, 1 / 1.1f))));
  addToMiddle(frame, aura, kSparkleZ);

  const float width = bubble->getBoundingBox().size.width;
  ParticleSystem* stars = circ_stars::createGenerated();
  ParticleDesign& design = stars->design();
  design.startSize.mean = design.endSize.mean = width / 5;
  design.startRadius.mean = design.endRadius.mean = 0.3f * width;
  design.duration = ParticleDesign::kEndless;
  addToMiddle(frame, stars, kSparkleZ);
}

void addBoostPicture(Node& frame, BoostTypes kind) {
  if (kind == BoostTypes::Magic) return addMagicBubble(frame);
  Sprite* picture = Sprite::create(kind == PopupGift::kCoins ? "boost_multicolor.png"
                                                             : ArcadeLevelLayer::GetBoostImage(kind));
  if (kind == BoostTypes::PreLevelMulticolor) {
    addBacking(frame);
    addPicture(frame, picture, 0.7f);
  } else {
    addPicture(frame, picture, 1);
    picture->setPosition(picture->getPosition() + picture->getBoundingBox().size.at(-0.015f, 0.03f));
  }
}

void addPictures(Node* popup, Node& frame, const PopupGift& gift, const GiftAmounts& amounts) {
  if (amounts.isTicket) {
    ui::setImage(popup, kTitleImage, "popop_ticketearned_title.png");
    addPicture(frame, Sprite::createWithSpriteFrameName(format("endworld_tickets%d0.png", 0)), 1);
  } else if (amounts.coins < 1) {
    addBoostPicture(frame, gift.kind);
  } else if (gift.kind == PopupGift::kCoins) {
    ui::setVisible(popup, kTitleImage, false);
    ui::setVisible(popup, "title", true);
    addPicture(frame, Sprite::create("CoinsPrezent.png"), 1.5f);
  } else {
    ui::setImage(popup, kTitleImage, "popop_quest_title.png");
    addPicture(frame, Sprite::create("popup_quest_bear.png"), 1.5f);
  }
}

}  // namespace

void fillGiftPopup(Node* popup, const PopupGift& gift, const GiftAmounts& amounts) {
  const std::string text = announce(gift, amounts);
  ui::setText(popup, "text_front", text);
  ui::setText(popup, "text_back", text);
  if (Widget* shine = ui::find(popup, "boost_shine")) shine->runAction(act::forever(act::rotateBy(1, 20)));
  if (Widget* frame = ui::find(popup, kFrame)) {
    ui::setImage(popup, kFrame, "");
    addPictures(popup, *frame, gift, amounts);
  }
}

}  // namespace puzzle
