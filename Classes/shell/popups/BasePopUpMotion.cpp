// How a popup opens, steps aside and closes.

#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/gameplay/state/Sound.h"
#include "Classes/shell/popups/BasePopUp.h"
#include "Classes/shell/popups/PopUpManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr float kDimOpacity = 100;
constexpr float kSlowDimSeconds = 0.4f;
constexpr float kQuickDimSeconds = 0.2f;
constexpr float kSlideInSeconds = 0.8f;
constexpr float kGrowSeconds = 0.3f;
constexpr float kLeaveSeconds = 0.3f;

// Silent while `startPopupSoundPlaying` is set, so that the swish does not sound over it.
void playSwish(const char* sound) {
  if (!puzzle::SharedMembers::getInstance()->startPopupSoundPlaying) puzzle::playSound(sound);
}

// An empty callback gives a null action, so the sequences built here may be handed null steps.
ActionPtr callIfSet(BasePopUp::Callback callback) {
  return callback ? act::call(std::move(callback)) : nullptr;
}

ActionPtr slideTo(Vec2 position) {
  return act::ease(Easing::BackOut, act::moveTo(kSlideInSeconds, position));
}

}  // namespace

// Opening.

void BasePopUp::Open(Callback onOpening) {
  if (direction == PopupDirection::NoAnimate) return OpenNoAnimate();
  // The test has to come before OpenSecondary(), which sets `open`. Without it, a repeated Open()
  // would restart the fade, even on a popup that is already leaving.
  if (!open) fadeDimLayer(kSlowDimSeconds, kDimOpacity);
  OpenSecondary(std::move(onOpening));
}

// Opens without touching the dim layer. A callback passed in replaces `openCallback` for this
// opening; the two never both run. `open` stays true until putAway(), so a call during the exit
// does nothing.
void BasePopUp::OpenSecondary(Callback onOpening) {
  if (open || IsDefunct()) return;
  beginOpening();
  playSwish(puzzle::SharedFiles::getInstance()->GetSwishInSound());
  // createEntry() runs while the sequence is being built, so a central popup is already at scale
  // zero when the callback step comes.
  runAction(act::sequence(callIfSet(onOpening ? onOpening : openCallback), createEntry(),
                          act::call([this] { logDebug("Opened %s", getName().c_str()); })));
}

void BasePopUp::OpenNoAnimate() {
  if (open || IsDefunct()) return;
  beginOpening();
  fadeDimLayer(kQuickDimSeconds, kDimOpacity);
  setPosition(centrePosition);
}

// Takes the keys away from the screen beneath; beginClosing() gives them back.
void BasePopUp::beginOpening() {
  logDebug("Opening %s", getName().c_str());
  if (options.addOnOpen) screen->addChild(this, kZOrder);
  setScreenKeysEnabled(false);
  setVisible(true);
  open = true;
}

ActionPtr BasePopUp::createEntry() {
  if (direction != PopupDirection::Central) return slideTo(centrePosition);
  // Saved before the scale drops to zero, because the growth ends at it and putAway() restores it.
  restingScale = getScale();
  setScale(0);
  return act::ease(Easing::BackInOut, act::scaleTo(kGrowSeconds, restingScale));
}

// Making way for another popup.

void BasePopUp::MoveForSecondaryPopupOpen() {
  steppedAside = true;
  setKeyEnabled(false);
  // A popup on its way out is left alone, as a second move would pull against its exit.
  if (open && !closing) runAction(act::moveTo(kLeaveSeconds, asidePosition));
}

// PopUpManager calls Open() straight after this. For a popup still open that does nothing, so the
// slide here is what brings it back.
void BasePopUp::MoveBackAfterSecondaryPopupClose() {
  steppedAside = false;
  setKeyEnabled(true);
  if (open && !closing) runAction(slideTo(centrePosition));
}

// Closing.

void BasePopUp::Close(Callback onLeaving) {
  CloseWithEndCallback(std::move(onLeaving), {});
}

void BasePopUp::CloseWithPresetCallback() {
  // Passes a copy, so `closeCallback` is kept for later closings.
  Close(closeCallback);
}

// `onLeaving` runs before the exit and `onGone` after it, but still ahead of Closed(): at that
// point the popup counts as open and the manager has not moved on. beginClosing() must come before
// runAction(), since it stops all actions.
void BasePopUp::CloseWithEndCallback(Callback onLeaving, Callback onGone) {
  if (!beginClosing()) return;
  playSwish(puzzle::SharedFiles::getInstance()->GetSwishOutSound());
  fadeDimLayer(kQuickDimSeconds, 0);
  runAction(act::sequence(callIfSet(std::move(onLeaving)), createExit(), callIfSet(std::move(onGone)),
                          act::call([this] { Closed(); })));
}

void BasePopUp::closeNoAnimate(Callback onGone) {
  if (!beginClosing()) return;
  runAction(act::sequence(act::place(hiddenPosition), callIfSet(std::move(onGone)),
                          act::call([this] { Closed(); })));
}

// Ignores the result of beginClosing(), so even a popup that was never shown goes through
// Closed(). No close callback runs.
void BasePopUp::Dismiss() {
  beginClosing();
  setTouchEnabled(true);
  Closed();
}

void BasePopUp::Discard() {
  // Set first, because Closed() reads it within Dismiss().
  options.removeWhenClosed = true;
  Dismiss();
}

bool BasePopUp::beginClosing() {
  // Outside its parent the popup would keep the close waiting, and spring it on its next opening.
  if (!open && !getParent()) return false;
  closing = true;
  // Only an opened popup took the screen's keys, so only that one returns them.
  if (open) setScreenKeysEnabled(true);
  stopAllActions();
  onStartedClosing();
  return true;
}

ActionPtr BasePopUp::createExit() const {
  if (direction == PopupDirection::Central) return act::ease(Easing::BackIn, act::scaleTo(kLeaveSeconds, 0));
  return act::moveTo(kLeaveSeconds, hiddenPosition);
}

void BasePopUp::onEnter() {
  WidgetLayer::onEnter();
  // A change of scene stopped the close half-way, and the screen has come back.
  if (closing && !hasRunningActions()) closeNoAnimate();
}

// The reference held here keeps the popup alive while its parent and the owner's slot let go of
// it. The manager is told last: it may open the next popup at once, and by then this one must be
// reset.
void BasePopUp::Closed() {
  logDebug("Closed %s", getName().c_str());
  const RefPtr<BasePopUp> keepAlive = this;
  putAway();
  if (options.addOnOpen) removeFromParent(Cleanup::Pause);
  if (options.ownerSlot || options.removeWhenClosed) destroy();
  PopUpManager::getInstance()->PopupClosed(this);
}

/// Back to how it was before it opened.
void BasePopUp::putAway() {
  open = closing = steppedAside = false;
  setKeyEnabled(true);
  setPosition(hiddenPosition);
  if (direction == PopupDirection::Central) {
    setScale(restingScale);
    setVisible(false);
  }
  // After Dismiss() the 0.4 s fade-in may still be running, and would darken the layer again after
  // the reset.
  dimLayer->stopAllActions();
  dimLayer->setOpacity(0);
}

void BasePopUp::destroy() {
  removeFromParent();
  dimLayer->removeFromParent();
  // The slot is a member of the screen, and may hold a newer popup by now.
  if (screen && options.ownerSlot && *options.ownerSlot == this) options.ownerSlot->reset();
  // Comes last, since the slot above is reached only while `screen` is set.
  screen.reset();
}

void BasePopUp::fadeDimLayer(float duration, float opacity) {
  dimLayer->stopAllActions();
  dimLayer->runAction(act::fadeTo(duration, opacity));
}

void BasePopUp::setScreenKeysEnabled(bool enabled) {
  if (auto* layer = dynamic_cast<Layer*>(screen.get())) layer->setKeyEnabled(enabled);
}
