/*
 * Keeps an armour level for each bubble id and shows it with two pictures hung on the bubble's
 * sprite. Both pictures are made once, and later changes only switch their visibility. They are
 * found again by a tag computed from the bubble's id, so they must be drawn after the id is set.
 */
#include "Classes/gameplay/board/ArmorBubbleManager.h"

#include <algorithm>

#include "Classes/gameplay/board/Ball.h"

using namespace engine;

namespace puzzle {
namespace {

constexpr int kShieldZOrder = 10;
/// A hair wider than the bubble, to cover its rim.
constexpr float kShieldWidth = 1.005f;

struct Shield {
  int level;
  const char* frame;
};

constexpr Shield kBrokenShield{ArmorBubbleManager::kBroken, "shield_broke.png"};
constexpr std::array kShields{kBrokenShield, Shield{ArmorBubbleManager::kIntact, "shield.png"}};

/// Positive, which is what `Ball::setNone` removes.
int tagOf(const Ball* ball, const Shield& shield) {
  // Each id gets two tags of its own: id 0 has 1 and 2, id 3 has 7 and 8.
  return 2 * ball->GetUID() + (shield.level == ArmorBubbleManager::kIntact ? 1 : 2);
}

void showShield(Ball* ball, int level) {
  for (const Shield& shield : kShields) {
    if (Node* picture = ball->GetSprite()->getChildByTag(tagOf(ball, shield))) {
      picture->setVisible(shield.level == level);
    }
  }
}

}  // namespace

void ArmorBubbleManager::drawShields(Ball* ball, int level) {
  for (const Shield& shield : kShields) {
    Sprite* picture = Sprite::createWithSpriteFrameName(shield.frame);
    picture->setTag(tagOf(ball, shield));
    ball->addDecoration(picture, kShieldWidth, kShieldZOrder);
  }
  showShield(ball, level);
}

void ArmorBubbleManager::addArmorBubble(Ball* ball, int level) {
  drawShields(ball, level);
  // Whole armour shows both, the intact shield over the broken one, which it hides.
  if (level == kIntact) ball->GetSprite()->getChildByTag(tagOf(ball, kBrokenShield))->setVisible(true);
  levels[ball->GetUID()] = level;
}

int ArmorBubbleManager::GetArmor(const Ball* ball) const {
  const auto record = levels.find(ball->GetUID());
  // addArmorBubble stores its level unchecked, so a value outside 0 to kIntact is read as no
  // armour.
  return record != levels.end() && record->second >= 0 && record->second <= kIntact ? record->second : 0;
}

void ArmorBubbleManager::ReduceArmorTo(Ball* ball, int level) {
  const auto record = levels.find(ball->GetUID());
  if (record == levels.end()) return;
  // At level 0 both pictures are hidden but stay on the sprite, and the record stays too.
  record->second = std::clamp(level, 0, kIntact);
  showShield(ball, record->second);
}

}  // namespace puzzle
