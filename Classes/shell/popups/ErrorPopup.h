#pragma once

#include "Classes/shell/popups/BasePopUp.h"

/// The one error dialog: a title, a text and an OK button.
class ErrorPopup : public BasePopUp {
 public:
  /// Unless it is added on opening, it is added to `parent` now. By default it is good for one showing.
  static ErrorPopup* Create(Node* parent, const std::string& title, const std::string& text,
                            Callback closeCallback = {},
                            const PopupOptions& options = {.removeWhenClosed = true});

  /// Always fits the whole window.
  void ResizeThePopupDueToLackOfSpace(float marginX, float marginY) override;

 private:
  void okButtonClicked() { CloseWithPresetCallback(); }
};
