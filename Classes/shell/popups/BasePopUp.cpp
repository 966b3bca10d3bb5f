/*
 * Builds a popup from a layout file, fits and places it, and handles its input, its error dialog
 * and its buy buttons. The static creators differ only in direction and meet in `createPlain`,
 * which hands over to `Create`. The popup waits at its hidden position until it is opened, while
 * its dim layer is already in the parent. The close button and the back key both end in
 * `CloseWithPresetCallback`. The `open`, `closing` and `steppedAside` flags decide whether widgets
 * take touches.
 */
#include "Classes/shell/popups/BasePopUp.h"

#include <algorithm>

#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/gameplay/state/Sound.h"
#include "Classes/shell/popups/ErrorPopup.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutButton.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Lookup.h"

using namespace engine;

namespace {

constexpr int kRootZOrder = 2;
// Marks the spin, so that `setBusy` can stop it without touching the button's other actions.
constexpr int kSpinTag = 1112;
constexpr float kSpinSeconds = 1.5f;

}  // namespace

// Creation.

BasePopUp* BasePopUp::CreateHorizontal(Node* parent, const std::string& layoutFile,
                                       const std::string& closeButtonName, Callback closeCallback,
                                       const PopupOptions& options) {
  return createPlain(parent, layoutFile, PopupDirection::Horizontal, closeButtonName, closeCallback, options);
}

BasePopUp* BasePopUp::CreateVertical(Node* parent, const std::string& layoutFile,
                                     const std::string& closeButtonName, Callback closeCallback,
                                     const PopupOptions& options) {
  return createPlain(parent, layoutFile, PopupDirection::Vertical, closeButtonName, closeCallback, options);
}

BasePopUp* BasePopUp::CreateCentral(Node* parent, const std::string& layoutFile,
                                    const std::string& closeButtonName, Callback closeCallback,
                                    const PopupOptions& options) {
  return createPlain(parent, layoutFile, PopupDirection::Central, closeButtonName, closeCallback, options);
}

BasePopUp* BasePopUp::CreateNoAnimate(Node* parent, const std::string& layoutFile,
                                      const std::string& closeButtonName, Callback closeCallback,
                                      const PopupOptions& options) {
  return createPlain(parent, layoutFile, PopupDirection::NoAnimate, closeButtonName, closeCallback, options);
}

BasePopUp* BasePopUp::createPlain(Node* parent, const std::string& layoutFile, PopupDirection direction,
                                  const std::string& closeButtonName, Callback closeCallback,
                                  const PopupOptions& options) {
  auto* popup = makeAutoreleased<BasePopUp>();
  // The popup is autoreleased before it is set up, so after a failure it needs no deleting here.
  return popup->Create(parent, layoutFile, direction, closeButtonName, std::move(closeCallback), options)
             ? popup
             : nullptr;
}

BasePopUp::~BasePopUp() {
  // The dim layer is the parent's child, not the popup's, and would otherwise stay behind. It is
  // null if `Create` failed early.
  if (dimLayer) dimLayer->removeFromParent();
}

bool BasePopUp::Create(Node* parent, const std::string& layoutFile, PopupDirection entry,
                       const std::string& closeButtonName, Callback onClose,
                       const PopupOptions& chosenOptions) {
  root = LayoutReader::read(layoutFile);
  // Nothing has been added to the parent yet, so a failure leaves no trace there.
  if (!root || !parent) return false;
  screen = parent;
  direction = entry;
  closeCallback = std::move(onClose);
  options = chosenOptions;
  // The file's name without its extension: "shop.json" gives "shop". Without a dot, `rfind`
  // returns `npos` and the whole name is kept.
  setName(layoutFile.substr(0, layoutFile.rfind('.')));
  setKeyEnabled(true);

  const Vec2 margins = puzzle::SharedMembers::getInstance()->popupMargins;
  // This call is virtual. An override runs before the positions, the dim layer and the close
  // button exist, and can rely only on the root and the fields set above.
  ResizeThePopupDueToLackOfSpace(margins.x, margins.y);
  root->setAnchorPoint({0.5f, 0.5f});
  addChild(root, kRootZOrder);

  placeForDirection();
  createDimLayer();
  wireCloseButton(closeButtonName);
  return true;
}

void BasePopUp::placeForDirection() {
  // In a window of 1000 by 600, a horizontal popup waits at x -1000 and steps aside to x 1500, so
  // it passes the centre from left to right. A vertical one waits at y 1200, above the window, and
  // steps aside to y -300, below it.
  const Size window = visibleSize();
  centrePosition = window.center();
  switch (direction) {
    case PopupDirection::Horizontal:
      asidePosition = window.at(1.5f, 0.5f);
      hiddenPosition = window.at(-1, 0.5f);
      break;
    case PopupDirection::Vertical:
    case PopupDirection::NoAnimate:
      asidePosition = window.at(0.5f, -0.5f);
      hiddenPosition = window.at(0.5f, 2);
      break;
    case PopupDirection::Central:
      // The layout's middle is at the layer's origin.
      setAnchorPoint({0, 0});
      // It waits in the centre itself, so being invisible, not being far away, keeps it out of
      // sight.
      setVisible(false);
      asidePosition = hiddenPosition = centrePosition;
      break;
  }
  setPosition(hiddenPosition);
}

void BasePopUp::createDimLayer() {
  // Fully transparent, so it dims nothing until it is faded in. It joins the screen now even with
  // `addOnOpen`, when the popup itself does not.
  dimLayer = ColorLayer::create(kBlack.withAlpha(0));
  screen->addChild(dimLayer, kZOrder);
}

void BasePopUp::wireCloseButton(const std::string& name) {
  // Without a name `closeButton` stays null, which is why its other users test it.
  if (name.empty()) return;
  closeButton = ui::onClick(root, name, [this] { CancelLevelClicked(); });
  // The cast also gives null when no such widget was found. A close widget of another kind keeps
  // its click handler and only misses these settings.
  if (auto* button = dynamic_cast<LayoutButton*>(closeButton.get())) {
    button->setAnimationEnabled(options.closeButtonPulse);
    button->setPressedActionEnabled(false);
    button->setIsCloseButton(true);
  }
}

// The layout.

Widget* BasePopUp::getChildByName(std::string_view name) const {
  return ui::find(root, name);
}

Widget* BasePopUp::getChildByTag(int tag) const {
  return ui::findByTag(root, tag);
}

Size BasePopUp::GetPopupSize() const {
  // Includes the root's scale, so this is the fitted size, not the one in the layout file.
  return root->getBoundingBox().size;
}

void BasePopUp::ResizeThePopupDueToLackOfSpace(float marginX, float marginY) {
  const Size window = visibleSize();
  const Size layout = root->getContentSize();
  // An empty layout would mean a division by zero; it keeps its scale.
  if (layout.width <= 0 || layout.height <= 0) return;
  // The tighter side decides. With 900 by 540 to fill, a layout of 300 by 270 could grow 3 times
  // in width but only 2 in height, so the scale is 2.
  root->setScale(
      std::min((window.width - marginX) / layout.width, (window.height - marginY) / layout.height));
}

void BasePopUp::SetHiddenPosition(Vec2 position) {
  hiddenPosition = position;
  if (!open) setPosition(position);
}

// The player's input.

bool BasePopUp::letsWidgetsTakeTouches() const {
  return open && !closing && !steppedAside && WidgetLayer::letsWidgetsTakeTouches();
}

void BasePopUp::onKeyReleased(Key key) {
  const int tag = getTag();
  const bool spared = tag == kSocialLoadingTag || tag == kConnectionFailedTag || tag == kLevelResultTag;
  // A close asked for during a close would start it anew, so a second press is ignored.
  if (key == Key::Back && open && !closing && !spared) CloseWithPresetCallback();
}

void BasePopUp::CancelLevelClicked() {
  // Only close buttons with these two names make the sound here; the closing itself is the same
  // for the others.
  if (closeButton && (closeButton->getName() == "x_btn" || closeButton->getName() == "exit_btn")) {
    puzzle::playSound(puzzle::SharedFiles::getInstance()->GetCloseBSound());
  }
  CloseWithPresetCallback();
}

void BasePopUp::DisableCancel() {
  if (closeButton) closeButton->setTouchEnabled(false);
}

void BasePopUp::EnableCancel() {
  if (closeButton) closeButton->setTouchEnabled(true);
}

// Errors and purchases.

void BasePopUp::ShowError(const std::string& title, const std::string& text, bool closeThisToo) {
  if (!errorPopup) {
    // The dialog's call-back may run after this popup is gone, so it holds a weak pointer and
    // tests it first.
    const auto onErrorClosed = [self = WeakPtr(this), closeThisToo] {
      if (self) closeThisToo ? self->CloseWithPresetCallback() : self->MoveBackAfterSecondaryPopupClose();
    };
    errorPopup = ErrorPopup::Create(screen, title, text, onErrorClosed, {.addOnOpen = true});
    // Returns before stepping aside. Without a dialog there would be no call-back to bring this
    // popup back.
    if (!errorPopup) return;
    // Hidden so that it does not add to the dimming of this popup's own layer.
    errorPopup->GetDimLayer()->setVisible(false);
  }
  MoveForSecondaryPopupOpen();
  errorPopup->Open();
}

void BasePopUp::PurchasingAction(std::string_view buttonName, Widget* container) {
  setBusy(buttonName, container, true);
}

// Despite its name, this is the way back from `PurchasingAction`: it stops the spin and makes the
// button usable again.
void BasePopUp::BeforePurchasingAction(std::string_view buttonName, Widget* container) {
  setBusy(buttonName, container, false);
}

void BasePopUp::setBusy(std::string_view buttonName, Widget* container, bool busy) {
  Widget* button = ui::find(container ? container : root.get(), buttonName);
  // With no such button nothing changes, and the close button is not locked either.
  if (!button) return;
  button->setFocused(busy);
  button->setTouchEnabled(!busy);
  // Done in both directions: a repeated busy call does not add a second spin, and a button that is
  // ready again stands upright.
  button->stopActionByTag(kSpinTag);
  button->setRotation(0);
  if (busy) button->runAction(act::forever(act::rotateBy(kSpinSeconds, -360)), kSpinTag);

  // These two are switched only as a pair; a layout with just one of them keeps it as it is.
  if (ui::find(button, "price_front") && ui::find(button, "price_back")) {
    for (const char* name : {"price_front", "price_back"}) ui::setVisible(button, name, !busy);
  }
  for (const char* name : {"buy_for_txt", "coin_ico", "boost_price_font"})
    ui::setVisible(button, name, !busy);
  // The close button is locked while the purchase runs. Calls are not counted, so the first button
  // to become ready unlocks it.
  busy ? DisableCancel() : EnableCancel();
}
