/*
 * Fills the error layout with a title and a text, lets its OK button close it with the preset
 * callback, and adds it to the parent unless that is left to the opening.
 */
#include "Classes/shell/popups/ErrorPopup.h"

#include "engine/ui/Lookup.h"

using namespace engine;

ErrorPopup* ErrorPopup::Create(Node* parent, const std::string& title, const std::string& text,
                               Callback closeCallback, const PopupOptions& options) {
  auto* popup = makeAutoreleased<ErrorPopup>();
  if (!popup->BasePopUp::Create(parent, "error_popup.json", PopupDirection::Vertical, "x_btn",
                                std::move(closeCallback), options)) {
    return nullptr;
  }
  ui::setText(popup, "error_title", title);
  ui::setText(popup, "error_info", text);
  ui::onClick(popup, "ok_btn", [popup] { popup->okButtonClicked(); });
  // With `addOnOpen`, beginOpening() adds it instead.
  if (!options.addOnOpen) parent->addChild(popup, kZOrder);
  return popup;
}

void ErrorPopup::ResizeThePopupDueToLackOfSpace(float, float) {
  BasePopUp::ResizeThePopupDueToLackOfSpace(0, 0);
}
