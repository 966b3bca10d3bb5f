#pragma once

#include "Classes/shell/popups/BasePopUp.h"

namespace puzzle {

/// Asks the winner of a level for a rating in the store.
class RatingPopup : public BasePopUp {
 public:
  /// Whether a win of `level` is the moment to ask.
  static bool isDue(int level);
  /// Notes the rating and opens the store's page.
  static void openStorePage();

  /// Null when the layout cannot be read. The caller adds it to `parent`.
  static RatingPopup* create(Node* parent, Callback onClosed, engine::RefPtr<BasePopUp>* ownerSlot);

  /// For a layout with five stars to choose from: shows those up to `chosen`.
  void userChooseStars(const Node* chosen);

 private:
  void wireButtons();
  void SelectedRating();
  void NoThankYouClicked();
  void Laterclicked();
  void decline(const char* answer);
};

}  // namespace puzzle
