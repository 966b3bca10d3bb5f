/*
 * Shows popups one after another, from a queue kept for each type of screen. CheckPopups() is
 * polled and starts a run; from then on each PopupClosed() leads to NextStepDeque(), which opens
 * the next popup or ends the run. The popup on show stays at the front of its queue until it
 * closes. One pushed immediately takes that place, and the covered one waits in `suspended`, to
 * return before the rest of the queue. Entries are weak, so dead ones are dropped before the front
 * is opened.
 */
#include "Classes/shell/popups/PopUpManager.h"

#include "Classes/shell/popups/BasePopUp.h"

using namespace engine;

namespace {

bool isDestroyed(const WeakPtr<BasePopUp>& popup) {
  return !popup || popup->IsDefunct();
}

/// By value, because a call-back may register another in its place.
void runIfSet(PopUpManager::Callback callback) {
  if (callback) callback();
}

}  // namespace

PopUpManager* PopUpManager::getInstance() {
  static auto* instance = new PopUpManager;
  return instance;
}

// Empties the lists of the screen being left. Popups pushed beforehand for a different new type
// stay, as do the start and end callbacks.
void PopUpManager::SetCurrentLayer(Layer* layer, ELayersType type) {
  screens[currentType].queue.clear();
  screens[currentType].suspended.clear();
  currentLayer = layer;
  currentType = type;
  anyPopupOpen = false;
}

void PopUpManager::SetStartCallbackManager(ELayersType type, Callback callback) {
  screens[type].onStart = std::move(callback);
}

void PopUpManager::SetEndCallbackManager(ELayersType type, Callback callback) {
  screens[type].onEnd = std::move(callback);
}

void PopUpManager::CheckPopups() {
  if (!hasCurrentScreen()) return;
  Screen& screen = screens[currentType];
  if (anyPopupOpen) {
    // One that goes without closing must not hold up those behind it.
    if (screen.queue.empty() || isDestroyed(screen.queue.front())) NextStepDeque(true);
    return;
  }
  dropDestroyedPopups();
  if (screen.queue.empty()) return;
  anyPopupOpen = true;
  runIfSet(screen.onStart);
  // The start callback may have changed the screen, which clears the flag; this run is then over.
  if (anyPopupOpen) NextStepDeque(false);
}

void PopUpManager::Push(ELayersType type, BasePopUp* popup) {
  if (!popup || type == ELayersType::Current || CheckIfAlreadyExists(type, popup)) return;
  screens[type].queue.emplace_back(popup);
}

void PopUpManager::PushToFront(ELayersType type, BasePopUp* popup) {
  if (!popup || CheckIfAlreadyExists(type, popup)) return;
  auto& queue = screens[resolve(type)].queue;
  // A popup on show keeps the front: with A showing and B waiting, C makes the order A, C, B.
  queue.emplace(queue.begin() + (isServing(type) && !queue.empty() ? 1 : 0), popup);
}

// With A showing and B waiting, C makes the queue C, B and suspends A. When C closes, A is put
// back and the queue is A, B again. If nothing is on show, this is a plain PushToFront().
void PopUpManager::PushImmediately(ELayersType type, BasePopUp* popup) {
  Screen& screen = screens[resolve(type)];
  if (!isServing(type) || screen.queue.empty()) return PushToFront(type, popup);
  if (!popup || screen.queue.front() == popup) return;
  if (BasePopUp* covered = screen.queue.front()) {
    screen.suspended.emplace_back(covered);
    covered->MoveForSecondaryPopupOpen();
  }
  screen.queue.front() = popup;
  // Must not resume, or the popup just suspended would come straight back.
  NextStepDeque(false);
}

void PopUpManager::PopupClosed(BasePopUp* popup) {
  if (!hasCurrentScreen()) return;
  Screen& screen = screens[currentType];
  // A covered popup may close too, and must not be brought back later.
  std::erase_if(screen.suspended, [popup](const WeakPtr<BasePopUp>& entry) { return entry == popup; });
  if (screen.queue.empty() || screen.queue.front() != popup) return;
  screen.queue.pop_front();
  // One that closed before its turn leaves the start of the run to the next poll.
  if (anyPopupOpen || screen.queue.empty()) NextStepDeque(true);
}

void PopUpManager::NextStepDeque(bool resume) {
  dropDestroyedPopups();
  Screen& screen = screens[currentType];
  if (resume && !screen.suspended.empty()) {
    screen.queue.push_front(screen.suspended.back());
    screen.suspended.pop_back();
    // Slides back a popup that is still open; the Open() below then leaves it alone.
    screen.queue.front()->MoveBackAfterSecondaryPopupClose();
  }
  anyPopupOpen = !screen.queue.empty();
  anyPopupOpen ? screen.queue.front()->Open() : runIfSet(screen.onEnd);
}

// Also true while the last popup is on show, since it leaves the queue only on closing.
bool PopUpManager::IsTherePopupWaiting() const {
  const auto screen = screens.find(currentType);
  if (!hasCurrentScreen() || screen == screens.end()) return false;
  return !screen->second.queue.empty() || !screen->second.suspended.empty();
}

bool PopUpManager::CheckIfAlreadyExists(ELayersType type, const BasePopUp* popup) const {
  const auto screen = screens.find(resolve(type));
  if (screen == screens.end()) return false;
  const auto& queue = screen->second.queue;
  return !queue.empty() && (queue.front() == popup || queue.back() == popup);
}

void PopUpManager::dropDestroyedPopups() {
  std::erase_if(screens[currentType].queue, isDestroyed);
  std::erase_if(screens[currentType].suspended, isDestroyed);
}
