#pragma once

#include <functional>
#include <string>

#include "engine/core/WeakPtr.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetLayer.h"

class BasePopUp;
class ErrorPopup;

/// How a popup enters; it leaves the same way.
enum class PopupDirection {
  Horizontal = 0,  ///< From the left.
  Vertical = 1,    ///< From the top.
  Central = 2,     ///< Grows in the middle.
  NoAnimate = 3,   ///< Is there at once, but leaves upwards.
};

struct PopupOptions {
  /// A member of the parent that keeps the popup, filled by the caller. With one, the popup is destroyed when
  /// it has closed, and the member becomes null.
  engine::RefPtr<BasePopUp>* ownerSlot = nullptr;
  /// The popup is a child of its parent only while it is open, so its creator must keep it. Without this, the
  /// creator adds it to the parent.
  bool addOnOpen = false;
  bool removeWhenClosed = false;
  bool closeButtonPulse = false;
};

/// Base of every dialog: a layout fitted to the screen that dims what lies behind it, moves in and out, and
/// is closed by its close button or the back key. The popup's position is where the layout's middle lies.
///
/// From the start of a close it ignores the player, so no choice can be made twice; likewise while it steps
/// aside.
class BasePopUp : public engine::WidgetLayer {
 public:
  using Callback = std::function<void()>;

  /// Where popups and their dim layers go in their parent.
  static constexpr int kZOrder = 100;
  /// The back key spares the popups with these tags.
  static constexpr int kSocialLoadingTag = 124124;
  static constexpr int kConnectionFailedTag = 125125;
  static constexpr int kLevelResultTag = 34241;

  /// Each gives an autoreleased popup, or null when the layout cannot be read. `closeButtonName` may be
  /// empty.
  static BasePopUp* CreateHorizontal(Node* parent, const std::string& layoutFile,
                                     const std::string& closeButtonName, Callback closeCallback = {},
                                     const PopupOptions& options = {});
  static BasePopUp* CreateVertical(Node* parent, const std::string& layoutFile,
                                   const std::string& closeButtonName, Callback closeCallback = {},
                                   const PopupOptions& options = {});
  static BasePopUp* CreateCentral(Node* parent, const std::string& layoutFile,
                                  const std::string& closeButtonName, Callback closeCallback = {},
                                  const PopupOptions& options = {});
  static BasePopUp* CreateNoAnimate(Node* parent, const std::string& layoutFile,
                                    const std::string& closeButtonName, Callback closeCallback = {},
                                    const PopupOptions& options = {});
  ~BasePopUp() override;

  // Opening. An open popup stays as it is. `onOpening`, or else the stored open call-back, runs as the motion
  // starts; a popup without animation runs neither.

  virtual void Open(Callback onOpening = {});
  /// Leaves the dim layer as it is, for a popup in front of another.
  virtual void OpenSecondary(Callback onOpening = {});
  void OpenNoAnimate();

  // Closing. A close asked for during a close starts it anew.

  /// `onLeaving` runs as the motion starts, in place of the stored close call-back.
  virtual void Close(Callback onLeaving = {});
  virtual void CloseWithEndCallback(Callback onLeaving, Callback onGone);
  virtual void closeNoAnimate(Callback onGone = {});
  void CloseWithPresetCallback();
  /// Closes here and now, without sound or call-back, and leaves a kept popup as it was before it first
  /// opened.
  void Dismiss();
  /// The same, and then takes the popup and its dim layer out of the parent for good.
  void Discard();

  /// True from the start of opening to the end of closing.
  bool IsOpen() const { return open; }
  bool IsClosing() const { return closing; }
  bool IsSteppedAside() const { return steppedAside; }
  /// True once a close has destroyed it, or its screen is gone. It cannot open again.
  bool IsDefunct() const { return !screen; }

  void SetOpenCallBack(Callback callback) { openCallback = std::move(callback); }
  void SetCloseCallback(Callback callback) { closeCallback = std::move(callback); }
  /// Where the popup waits before it opens and after it has closed. A closed popup goes there now.
  void SetHiddenPosition(engine::Vec2 position);
  engine::Vec2 GetCentrePosition() const { return centrePosition; }

  engine::Widget* GetRoot() const { return root; }
  /// The layout's widgets, the root included; null when there is none. See also engine/ui/Lookup.h.
  engine::Widget* getChildByName(std::string_view name) const;
  engine::Widget* getChildByTag(int tag) const;
  Node* GetDimLayer() const { return dimLayer; }
  engine::Size GetPopupSize() const;
  /// Scales the layout, up or down, to just fit the window less these margins.
  virtual void ResizeThePopupDueToLackOfSpace(float marginX, float marginY);

  void DisableCancel();
  void EnableCancel();
  /// What the close button does.
  void CancelLevelClicked();

  void MoveForSecondaryPopupOpen();
  void MoveBackAfterSecondaryPopupClose();
  /// Steps aside for an error dialog. The dialog is made once, so the first call's arguments stay.
  void ShowError(const std::string& title, const std::string& text, bool closeThisToo);

  /// Turns a buy button into a spinner, and back. Without a container it is looked for in the whole layout.
  void PurchasingAction(std::string_view buttonName, engine::Widget* container = nullptr);
  void BeforePurchasingAction(std::string_view buttonName, engine::Widget* container = nullptr);

  void onEnter() override;
  bool letsWidgetsTakeTouches() const override;
  void onKeyReleased(engine::Key key) override;

 protected:
  /// False when the layout cannot be read.
  bool Create(Node* parent, const std::string& layoutFile, PopupDirection direction,
              const std::string& closeButtonName, Callback closeCallback, const PopupOptions& options);

  /// Runs at the start of every kind of close.
  virtual void onStartedClosing() {}

  /// The screen that the popup belongs to, whether or not it is that screen's child now. Null once it is
  /// gone.
  Node* GetScreen() const { return screen; }

 private:
  static BasePopUp* createPlain(Node* parent, const std::string& layoutFile, PopupDirection direction,
                                const std::string& closeButtonName, Callback closeCallback,
                                const PopupOptions& options);
  void placeForDirection();
  void createDimLayer();
  void wireCloseButton(const std::string& name);

  void beginOpening();
  /// False when there is nothing to close.
  bool beginClosing();
  engine::ActionPtr createEntry();
  engine::ActionPtr createExit() const;
  void fadeDimLayer(float duration, float opacity);
  void setScreenKeysEnabled(bool enabled);
  void Closed();
  void putAway();
  void destroy();
  void setBusy(std::string_view buttonName, engine::Widget* container, bool busy);

  engine::WeakPtr<Node> screen;
  engine::RefPtr<engine::Widget> root;
  engine::RefPtr<engine::Widget> closeButton;
  engine::RefPtr<Node> dimLayer;
  engine::RefPtr<ErrorPopup> errorPopup;
  Callback openCallback;
  Callback closeCallback;
  PopupOptions options;
  PopupDirection direction = PopupDirection::Horizontal;
  engine::Vec2 centrePosition;
  engine::Vec2 hiddenPosition;
  engine::Vec2 asidePosition;
  /// The scale that a central popup grows to.
  float restingScale = 1;
  bool open = false;
  bool closing = false;
  bool steppedAside = false;
};
