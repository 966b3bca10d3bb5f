/*
 * Places the level buttons along the trail and keeps them in step with the player's progress,
 * together with stars, marker, aura and coins. Everything hangs on the greatest level reached,
 * used as an index from 0: buttons up to it are open, and those before it have their stars set at
 * start-up. The first build runs once over all levels; later calls open buttons, add missing stars
 * and move the marker. A progress reset clears the stars before the same refresh runs.
 */
#include <algorithm>

#include "Classes/gameplay/state/LevelsFactory.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/shell/map/LevelsMapLayer.h"
#include "Classes/shell/map/MapCoins.h"
#include "Classes/shell/popups/PopupUtils.h"
#include "Classes/shell/widgets/DefaultBubbleMenuItem.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteActions.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace puzzle {
namespace {

constexpr int kLevelCount = LevelsFactory::kLastLevel;
constexpr const char* kNumberFont = "level_btn_numbers.fnt";
constexpr float kButtonSide = 202;
constexpr int kCoinZ = 999;
// Among the map container's children the marker lies above the coins, and both lie above the
// stars.
constexpr int kMarkerZ = 1001;
// Tags are ten apart for each level, so up to three stars never clash: the third star of index 4
// gets 100001 + 40 + 2 = 100043.
constexpr int kFirstStarTag = 100001;

struct StarPlace {
  Vec2 offset;  ///< From the button's middle, in its pixels.
  float rotation;
  int zOrder;
};
constexpr StarPlace kStarPlaces[] = {{{-76, 120}, -25, 3}, {{0, 140}, 0, 2}, {{76, 120}, 25, 1}};

// With a value of 4, levels 1 to 5 are open. It may point past the last button, which
// GetLevelButton answers with null.
int frontier() {
  return LevelsFactory::getInstance()->GetGreatestLevel();
}

SpriteFrame* buttonFrame(bool open) {
  return SpriteFrame::create(open ? "level_btn.png" : "level_btn_off.png", {0, 0, kButtonSide, kButtonSide});
}

Color GetLevelButtonHighlightColor(int /*level*/) {
  return kWhite;
}

void finishButton(DefaultBubbleMenuItem& button, bool open) {
  button.setEnabled(open);
  for (const int tag : {BubbleMenuItemBase::kLowerLabelTag, BubbleMenuItemBase::kUpperLabelTag}) {
    Node* label = button.getChildByTag(tag);
    label->setPosition(0.5f * kButtonSide, 0.7f * kButtonSide);
    // Multiplies the scale the label already has, so this must run once on new labels. A second
    // run on the same ones would enlarge them about 2.4 times in all.
    label->setScale(label->getScale() * 1.55f);
  }
}

ActionPtr createBob() {
  const auto shift = [](float y) { return act::moveBy(0.4f, {0, y}); };
  // The four moves add up to zero, so the marker does not drift however long it bobs.
  return act::forever(act::sequence(shift(-3), shift(3), shift(3), shift(-3)));
}

ActionPtr getCoinAnimationSequence(int height) {
  const Vec2 hop(0, 0.64 * height);
  // The 71 frames at 0.017 s last 1.207 s, exactly as long as the hop's 0.459 s up and 0.748 s
  // down, so picture and movement stay together in every round.
  return act::forever(
      act::spawn(act::animate(SharedMethods::getAnimationFrames("coin_map_idle_", 71), 0.017f),
                 act::sequence(act::moveBy(0.459f, hop), act::moveBy(0.748f, -hop))));
}

void restartCoin(Sprite& coin, Vec2 position) {
  // A coin stopped in mid-hop is off its place, so the position is set again before the hop
  // restarts.
  coin.stopAllActions();
  coin.setPosition(position);
  coin.runAction(getCoinAnimationSequence(static_cast<int>(coin.getBoundingBox().size.height)));
}

}  // namespace

std::string LevelsMapLayer::GetLevelButtonSprite(int level) {
  // Twenty levels share a picture and nine pictures take turns: levels 1 to 20 give 1, 21 gives 2,
  // 180 gives 9 and 181 starts again at 1.
  return format("zindle%d.png", (level - 1) / 20 % 9 + 1);
}

DefaultBubbleMenuItem* LevelsMapLayer::GetLevelButton(int index) const {
  return index >= 0 && index < std::ssize(levelButtons) ? levelButtons[index] : nullptr;
}

Vec2 LevelsMapLayer::getButtonTopLeft(int index) const {
  const Vec2 point = levelPoints[getCorrectPointsIndex(index)];
  // Points are measured down from the page's top, while the map's y grows upwards. On a page
  // ending at 1600, a point at 1197 lands at 403, and a negative one lands above the page.
  return {point.x, pages[index / kLevelsPerPage].rect.maxY() - point.y};
}

void LevelsMapLayer::setUpLevelButtons(float scale) {
  starsShown.resize(kLevelCount);
  for (int index = 0; index < kLevelCount; ++index) {
    // Buttons are appended in level order, so a position in levelButtons is the level's index.
    // repositionStars reads the button back from there, so it has to come after this.
    levelButtons.push_back(GetMenuItemForLevel(index, index <= frontier(), 1.5f * scale));
    addToPage(levelButtons.back());
    if (index < frontier()) repositionStars(index);
  }
  buttonWidth = kButtonSide * levelButtons.front()->getScale();
}

DefaultBubbleMenuItem* LevelsMapLayer::GetMenuItemForLevel(int index, bool open, float scale) {
  const int level = index + 1;
  // At a map scale of 1 the factor passed in is 1.5, so open buttons are 142.5 wide and closed
  // ones 135.
  const float side = scale * (open ? 95 : 90);
  SpriteFrame* frame = buttonFrame(open);
  auto* button = DefaultBubbleMenuItem::menuWithFileImageFramesWithText(
      frame, frame, side / kButtonSide, side / kButtonSide,
      [this](MenuItem* sender) { LevelClicked(sender); }, kNumberFont, std::to_string(level),
      GetLevelButtonHighlightColor(level), true);
  // The point is the button's top left corner, so half a side right and down gives its middle.
  button->setPosition(getButtonTopLeft(index) + Vec2(side / 2, -side / 2));
  button->setTag(level);
  finishButton(*button, open);
  return button;
}

void LevelsMapLayer::setButtonOpen(int index, bool open) {
  DefaultBubbleMenuItem* button = levelButtons[index];
  // Besides saving work, this keeps finishButton from enlarging labels that were not renewed.
  if (button->isEnabled() == open) return;
  SpriteFrame* frame = buttonFrame(open);
  // Keeps the scale the button was built with, so one that opens later does not change size.
  const Vec2 scale = button->getBaseScale();
  button->changeImageFramesAndText(frame, frame, scale.x, scale.y, kNumberFont, std::to_string(index + 1),
                                   GetLevelButtonHighlightColor(index + 1), true);
  finishButton(*button, open);
}

void LevelsMapLayer::UpdateMenuItemForLevel(int index) {
  if (!GetLevelButton(index)) return;
  setButtonOpen(index, true);
  repositionStars(index);
}

void LevelsMapLayer::repositionStars(int index) {
  const DefaultBubbleMenuItem* button = levelButtons[index];
  const float scale = button->getBaseScale().x;
  const int earned =
      std::min<int>(SharedMembers::getInstance()->GetLevelsStars(index), std::size(kStarPlaces));
  // Counts up the stored number itself, so only missing stars are added: with 1 shown and 3
  // earned, places 1 and 2 are filled. Stars are never taken away here; onProgressReset does that.
  for (int& shown = starsShown[index]; shown < earned; ++shown) {
    const StarPlace& place = kStarPlaces[shown];
    Sprite* star = Sprite::create(SharedFiles::getInstance()->GetLevelStarImage());
    star->setScale(scale);
    star->setPosition(button->getPosition() + place.offset * scale);
    star->setRotation(place.rotation);
    starBatch->addChild(star, place.zOrder, kFirstStarTag + 10 * index + shown);
  }
}

void LevelsMapLayer::mapReturned() {
  int& nextLevelIndex = SharedMembers::getInstance()->nextLevelOnMap;
  showProgress();
  UpdateMenuItemForLevel(nextLevelIndex);
  // Cleared last, because showProgress reads it to place the marker. From then on -1 means no
  // particular level, and the marker goes to the greatest one.
  nextLevelIndex = -1;
}

void LevelsMapLayer::showProgress() {
  for (int index = 0; index <= frontier(); ++index) UpdateMenuItemForLevel(index);
  setUpHatWithBear(mapScale);
  setLevelAura();
  updateCoinsOnMap();
}

void LevelsMapLayer::onProgressReset() {
  // Sprites and counts must be cleared together; with old counts left, repositionStars would take
  // the stars as still shown.
  starBatch->removeAllChildren();
  starsShown.assign(kLevelCount, 0);
  for (int index = frontier() + 1; index < kLevelCount; ++index) setButtonOpen(index, false);
  showProgress();
  updateDailyTimers();
}

void LevelsMapLayer::setLevelAura() {
  if (!auraSprite) {
    auraSprite = Sprite::create("level_burron_aura.png");
    mapContainer->addChild(auraSprite);
  }
  const DefaultBubbleMenuItem* button = GetLevelButton(frontier());
  auraSprite->stopAllActions();
  // Once the greatest level lies past the last button, there is nothing to glow around.
  auraSprite->setVisible(button != nullptr);
  if (!button) return;

  const float scale = button->getBaseScale().x;
  const auto rewind = [aura = auraSprite, scale] {
    aura->setScale(scale);
    aura->setOpacity(255);
  };
  rewind();
  auraSprite->setPosition(button->getPosition());
  // Swells to three times its size while fading for 0.8 s, rests unseen for 1.25 s, then rewinds
  // for the next round.
  auraSprite->runAction(act::forever(act::sequence(
      act::spawn(act::scaleTo(0.8f, 3 * scale), act::fadeOut(0.8f)), act::delay(1.25f), act::call(rewind))));
}

Vec2 LevelsMapLayer::GetHatPos(int index) const {
  return getButtonTopLeft(std::clamp(index, 0, kLevelCount - 1)) + Vec2(buttonWidth / 2, buttonWidth);
}

void LevelsMapLayer::SetHatPos(int index) {
  // Stopping the bob first keeps a half-finished move from shifting the new place, and keeps bobs
  // from piling up.
  hatSprite->stopAllActions();
  hatSprite->setPosition(GetHatPos(index));
  hatSprite->runAction(createBob());
}

void LevelsMapLayer::setUpHatWithBear(float scale) {
  if (!hatSprite) {
    hatSprite = Sprite::create(SharedFiles::getInstance()->GetBearInHatImage());
    hatSprite->setScale(scale);
    mapContainer->addChild(hatSprite, kMarkerZ);
  }
  const int nextLevelIndex = SharedMembers::getInstance()->nextLevelOnMap;
  SetHatPos(nextLevelIndex >= 0 ? nextLevelIndex : frontier());
  ScrollToHeight(hatSprite->getPositionY());
}

void LevelsMapLayer::updateCoinsOnMap() {
  for (int index = 0; index < kLevelCount; ++index) {
    const bool due = mapCoins::isWaitingOn(index) && index >= frontier();
    // Only differences are handled: a coin that is due and shown, or neither, is left as it is.
    // Past this line, one that is not due must be on the map.
    if (due == coinSprites.contains(index)) continue;
    if (!due) {
      coinSprites.extract(index).mapped()->removeFromParent();
      continue;
    }
    Sprite* coin = coinSprites[index] = Sprite::createWithSpriteFrameName("coin_map_idle_00.png");
    coin->scaleToWidth(visibleSize().width / 15);
    restartCoin(*coin, GetHatPos(index));
    mapContainer->addChild(coin, kCoinZ);
  }
}

void LevelsMapLayer::restartTrailAnimations() {
  for (DefaultBubbleMenuItem* button : levelButtons) {
    if (button->isEnabled()) button->ResetAnimation();
  }
  for (const auto& [index, coin] : coinSprites) restartCoin(*coin, GetHatPos(index));
  // The marker resumes its bob only if it has none, whereas the coins and the aura are restarted
  // from the beginning.
  if (!hatSprite->hasRunningActions()) hatSprite->runAction(createBob());
  setLevelAura();
}

void LevelsMapLayer::findCoinsOnMap(int coinLevelFound) {
  const int coins = mapCoins::countOn(coinLevelFound);
  // The level's own popup follows once the gift is closed. Without coins nothing happens here.
  if (coins > 0) OpenBoostUnlockPopup({PopupGift::kCoins}, [this] { HatMoved(); }, {.coins = coins});
}

void LevelsMapLayer::HatMoved() {
  // Run as an action, the opening happens outside the closing callback of the gift popup. The
  // level is captured now, so a later change of the current level does not affect it.
  runAction(act::call(
      [this, level = LevelsFactory::getInstance()->GetCurrentLevel()] { OpenPreLevelCommon(level); }));
}

}  // namespace puzzle
