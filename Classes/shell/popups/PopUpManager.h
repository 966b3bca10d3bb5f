#pragma once

#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/WeakPtr.h"

namespace engine {
class Layer;
}
class BasePopUp;

/// `Current` stands for whichever screen is showing.
enum class ELayersType { Current = 0, Map = 1, Welcome = 2, Level = 3 };

/// One queue of popups for each kind of screen. That of the current screen is served: its front popup is open
/// until it has closed, then the next.
///
/// The queues own nothing. A popup that is destroyed while it waits, or while it is open, is passed over.
class PopUpManager {
 public:
  using Callback = std::function<void()>;

  static PopUpManager* getInstance();

  /// Forgets the popups of the screen that was current, without closing them.
  void SetCurrentLayer(engine::Layer* layer, ELayersType type);
  /// These run when a run of popups begins on that kind of screen, and when its last popup has closed.
  void SetStartCallbackManager(ELayersType type, Callback callback);
  void SetEndCallbackManager(ELayersType type, Callback callback);

  /// Opens the front popup if none is open. The current screen calls it from its update.
  void CheckPopups();

  // A null popup is ignored, and so is one that is at the front or the back of that queue already.

  /// Does nothing for `ELayersType::Current`.
  void Push(ELayersType type, BasePopUp* popup);
  /// Next in line, behind a popup that is open.
  void PushToFront(ELayersType type, BasePopUp* popup);
  /// An open popup steps aside for this one, and comes back when it has closed.
  void PushImmediately(ELayersType type, BasePopUp* popup);

  /// Every popup reports the end of its closing here.
  void PopupClosed(BasePopUp* popup);
  /// Opens the current queue's front popup, or ends the run. With `resume`, a popup that stepped aside is
  /// first.
  void NextStepDeque(bool resume);

  bool IsTherePopupWaiting() const;
  bool GetIsAnyPopupOpened() const { return anyPopupOpen; }
  bool CheckIfAlreadyExists(ELayersType type, const BasePopUp* popup) const;

 private:
  struct Screen {
    std::deque<engine::WeakPtr<BasePopUp>> queue;
    /// The popups that stepped aside, the newest last.
    std::vector<engine::WeakPtr<BasePopUp>> suspended;
    Callback onStart;
    Callback onEnd;
  };

  PopUpManager() = default;

  bool hasCurrentScreen() const { return currentType != ELayersType::Current && currentLayer; }
  ELayersType resolve(ELayersType type) const { return type == ELayersType::Current ? currentType : type; }
  bool isServing(ELayersType type) const { return anyPopupOpen && resolve(type) == currentType; }
  void dropDestroyedPopups();

  std::map<ELayersType, Screen> screens;
  ELayersType currentType = ELayersType::Current;
  engine::WeakPtr<engine::Layer> currentLayer;
  bool anyPopupOpen = false;
};
