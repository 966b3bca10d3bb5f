#pragma once

#include <string>

#include "engine/text/Label.h"
#include "engine/ui/Widget.h"

namespace engine {

/// Base of the three kinds of label, so that code can set a text without knowing which a layout chose.
class TextWidget : public Widget {
 public:
  void setText(const std::string& text);
  const std::string& getText() const { return label_->getString(); }

  /// Where the text lies within a given size. In the middle at first.
  void setAlignment(TextAlign horizontal, VerticalAlign vertical = VerticalAlign::Center);

  void draw(Renderer& renderer, const Affine& toWorld) override;

 protected:
  explicit TextWidget(Label* label);

  Label* getLabel() const { return label_; }
  /// Fits the text to the widget, or the widget to the text. Due after every change to the label.
  void arrange();
  /// Prepares the label for a box of the given size, and returns the scale to draw it at.
  virtual float fitInto(Size box);

  void onSizeChanged() override;
  void copySpecialProperties(const Widget& source) override;

 private:
  RefPtr<Label> label_;
};

}  // namespace engine
