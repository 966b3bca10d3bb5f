/*
 * Runs the daily bonus on the map: the countdown in the top menu, the popup with its prize slots,
 * and the video that doubles a gift. The dailyBonus functions hold the state, and
 * updateDailyTimers, called every second during a visit, carries it over to the menu and the
 * popup. Collecting pays the day's gift, and a video watched to its end collects it if it is still
 * due and then doubles it. Either way celebrateDailyGift plays an effect and closes the popup
 * after a short delay.
 */
#include "Classes/gameplay/state/FirstTimeEvent.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/Sound.h"
#include "Classes/services/bridges/VideoAds.h"
#include "Classes/shell/map/DailyBonus.h"
#include "Classes/shell/map/LevelsMapLayer.h"
#include "Classes/shell/map/MapTopMenu.h"
#include "Classes/shell/popups/PopUpManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/LayoutButton.h"
#include "engine/ui/Lookup.h"

using namespace engine;

namespace puzzle {
namespace {

constexpr const char* kCollectButton = "collect_btn";
constexpr const char* kWatchButton = "watch_btn";
constexpr int kEffectZ = 1005;
constexpr float kLingerSeconds = 0.9f;

Widget* findSlot(BasePopUp* popup, int slot) {
  return ui::find(popup, format("prize%d", slot));
}

/// A button that is not live is dim and still, and takes no touch.
void setLive(BasePopUp* popup, const char* name, bool live) {
  auto* button = ui::find<LayoutButton>(popup, name);
  if (!button) return;
  button->setTouchEnabled(live);
  button->setAnimationEnabled(live);
  button->setBright(live);
}

bool isLive(BasePopUp* popup, const char* name) {
  const Widget* button = ui::find(popup, name);
  return button && button->isTouchEnabled();
}

// Slots only display their prize, so touch is off. If today is slot 3, slots 1 and 2 are dim and
// marked as claimed, 3 is bright and focused, and those after it are bright without focus.
void fillSlot(BasePopUp* popup, int slot) {
  auto* button = dynamic_cast<LayoutButton*>(findSlot(popup, slot));
  if (!button) return;
  const dailyBonus::Prize prize = dailyBonus::prizeOf(slot);
  const int today = dailyBonus::todaySlot();
  button->setTouchEnabled(false);
  button->setAnimationEnabled(false);
  button->setBright(slot >= today);
  button->setFocused(slot == today);
  ui::setNumber(button, "day_font", prize.day);
  ui::setNumber(button, "prize_amount_font", prize.coins);
  ui::setVisible(button, "claimed_img", slot < today);
  if (prize.icon) ui::setImage(button, "prize_icon", prize.icon);
}

}  // namespace

void LevelsMapLayer::setDailyBonus() {
  updateDailyTimers();
  if (!dailyBonus::isDue()) return;
  // Only coming to the map ends a lapsed streak: a player who stays on it keeps the day that it showed.
  dailyBonus::endStreakIfLapsed();
  DailyPopupOpen();
}

void LevelsMapLayer::DailyPopupOpen() {
  if (!dailyPopup) CreateDailyPopup();
  // The popup can be asked for from the menu while it is already up, and must not be queued twice.
  if (!dailyPopup || dailyPopup->IsOpen()) return;
  dailyPopupShowing = true;
  PopUpManager::getInstance()->PushImmediately(ELayersType::Map, dailyPopup);
}

void LevelsMapLayer::CreateDailyPopup() {
  if (dailyBonus::isDue()) dailyBonus::offerDoubling();
  dailyPopup = addPopup(
      "daily_bonus_video2.json", [this] { dailyPopupShowing = false; }, &dailyPopup);
  ui::onClick(dailyPopup, kCollectButton, [this] { collectButtonClicked(); });
  ui::onClick(dailyPopup, kWatchButton, [this] { watchButtonClicked(); });
  ui::onClick(dailyPopup, "x_btn", [this] { xButtonClicked(); });
  // Both buttons start dead, which updateDailyTimers below relies on: it sees a due gift as a
  // change and brings the collect button to life.
  setLive(dailyPopup, kCollectButton, false);
  setLive(dailyPopup, kWatchButton, false);
  for (int slot = 1; slot <= dailyBonus::kSlotCount; ++slot) fillSlot(dailyPopup, slot);
  // This covers a gift that has been collected but can still be doubled; as nothing is due then,
  // updateDailyTimers would not offer the video.
  if (dailyBonus::isUnlocked() && dailyBonus::canDouble()) offerDailyVideo();
  updateDailyTimers();
}

void LevelsMapLayer::updateDailyTimers() {
  const bool unlocked = dailyBonus::isUnlocked();
  const bool due = dailyBonus::isDue();
  const std::string countdown = dailyBonus::ChangeFromTimerToString(dailyBonus::secondsUntilDue());
  if (unlocked) {
    topMenu->showDailyText(due ? "READY" : countdown, "");
  } else {
    topMenu->showDailyText(dailyBonus::kLockedText[0], dailyBonus::kLockedText[1]);
  }

  ui::setVisible(dailyPopup, "unlock_at_level_5", !unlocked);
  ui::setVisible(dailyPopup, "time_unlock", unlocked);
  ui::setText(dailyPopup, "Timer", countdown);
  // The collect button's own state serves as the record of what was last shown, so the rest runs
  // only when the gift becomes due or stops being due, not every second.
  if (!dailyPopup || due == isLive(dailyPopup, kCollectButton)) return;
  setLive(dailyPopup, kCollectButton, due);
  if (due) offerDailyVideo();
}

void LevelsMapLayer::offerDailyVideo() {
  const bool available = VideoAds::getInstance()->canShow();
  setLive(dailyPopup, kWatchButton, available);
  ui::setVisible(dailyPopup, kWatchButton, available);
}

void LevelsMapLayer::collectButtonClicked() {
  if (!dailyBonus::isDue()) return;
  // The slot is read before collect, after which today's slot may already be the next one.
  const int slot = dailyBonus::todaySlot();
  playSound(SharedFiles::getInstance()->GetMenuButtonSound());
  dailyBonus::collect();
  updateDailyTimers();
  celebrateDailyGift(slot);
}

void LevelsMapLayer::watchButtonClicked() {
  if (!VideoAds::getInstance()->canShow()) return;
  if (showVideoErrorIfOffline({}, {})) return;
  // The button is dead while the video runs, so a second tap cannot ask for another; a skipped
  // video brings it back through offerDailyVideo.
  setLive(dailyPopup, kWatchButton, false);
  dailyBonus::offerDoubling();
  VideoAds::getInstance()->AddObserver(this);
  VideoAds::getInstance()->Show();
  markFirstTime(kFteAskedForVideo);
}

// Ends the registration that watchButtonClicked made. With seven slots, say, and today at 4, the
// doubled slot is (4 + 7 - 2) % 7 + 1 = 3; with today at 1 it is 7.
void LevelsMapLayer::VideoAdCompleted(const char*, bool skipped) {
  VideoAds::getInstance()->RemoveObserver(this);
  if (skipped) return offerDailyVideo();
  // Does nothing if the gift was collected before the video, as it is no longer due.
  collectButtonClicked();
  setLive(dailyPopup, kWatchButton, false);
  // The gift that is doubled is the one before today's, which after a full cycle is in the last slot.
  const int doubledSlot = (dailyBonus::todaySlot() + dailyBonus::kSlotCount - 2) % dailyBonus::kSlotCount + 1;
  if (dailyBonus::payDouble()) celebrateDailyGift(doubledSlot);
}

// Plays the effect over a slot, scaled to the popup's layout: a collect button 420 wide gives 420
// / 1050 = 0.4. If the popup lacks the slot or the button, there is neither an effect nor a timed
// close.
void LevelsMapLayer::celebrateDailyGift(int slot) {
  constexpr float kEffectDesignWidth = 1050;
  const Widget* slotButton = findSlot(dailyPopup, slot);
  const Widget* collectButton = ui::find(dailyPopup, kCollectButton);
  if (!slotButton || !collectButton) return;

  ParticleSystem* effect = ParticleSystem::create("particle_texture_tolvane - Copy.plist");
  effect->setPosition(slotButton->getWorldBoundingBox().center());
  effect->setScale(collectButton->getContentSize().width / kEffectDesignWidth);
  effect->design().duration = 0.3f;
  // Collecting and doubling can celebrate one straight after the other; the later effect replaces
  // the earlier.
  if (dailyParticle) dailyParticle->removeFromParent();
  dailyParticle = effect;
  addChild(effect, kEffectZ);

  // On the popup itself, so that it can never close a later one.
  dailyPopup->GetRoot()->runAction(
      act::sequence(act::delay(kLingerSeconds), act::call([this] { xButtonClicked(); })));
}

void LevelsMapLayer::xButtonClicked() {
  // Two celebrations each set a timed close, and the player may tap the button as well, so a popup
  // that is already closing is left alone.
  if (dailyPopup && !dailyPopup->IsClosing()) dailyPopup->CloseWithPresetCallback();
}

}  // namespace puzzle
