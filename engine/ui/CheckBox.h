#pragma once

#include "engine/ui/PictureWidget.h"

namespace engine {

/// A box whose mark a click puts in or takes out.
class CheckBox : public PictureWidget {
 public:
  /// Hears of the player's changes only, not of `setSelected`.
  using SelectionHandler = std::function<void(CheckBox* sender, bool selected)>;

  static CheckBox* create();
  CheckBox();

  void loadTextures(const std::string& box, const std::string& mark);

  void setSelected(bool selected) { selected_ = selected; }
  bool isSelected() const { return selected_; }
  void setSelectionHandler(SelectionHandler handler) { selectionHandler_ = std::move(handler); }

  void draw(Renderer& renderer, const Affine& toWorld) override;

 protected:
  void onClicked() override;
  void onSizeChanged() override;
  Widget* createBlank() const override { return create(); }
  void copySpecialProperties(const Widget& source) override;

 private:
  RefPtr<NineSliceSprite> mark_;
  SelectionHandler selectionHandler_;
  bool selected_ = false;
};

}  // namespace engine
