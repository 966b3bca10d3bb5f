#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// A UTF-8 text, tinted by the node's colour and opacity. Its anchor is its middle, and its content size
/// follows the text at once, except along a side that setDimensions() fixes.
class Label : public Node {
 public:
  /// Costs nothing when the text is the same as before. '\n' starts a new line.
  void setString(const std::string& text);
  const std::string& getString() const { return text_; }

  /// A box for the text, which wraps at its width. A side of 0 follows the text.
  void setDimensions(Size dimensions);
  /// Left and top at first.
  void setAlignment(TextAlign horizontal, VerticalAlign vertical = VerticalAlign::Top);
  TextAlign getAlignment() const { return align_; }
  VerticalAlign getVerticalAlignment() const { return verticalAlign_; }
  /// Makes a text smaller until it fits its box, and keeps words whole.
  void setShrinkToFit(bool shrink);

 protected:
  Label();

  /// Null when the font could not be loaded; the label is then empty.
  virtual const FontMetrics* getMetrics() const = 0;
  /// Points to a unit of the font's metrics.
  virtual float getFontScale() const { return 1; }

  void updateLayout();
  const TextLayout& getLayout() const { return layout_; }
  /// From the layout's space (font units, y up, the text's top-left corner at the origin) to the world.
  Affine getLayoutToWorld(const Affine& toWorld) const;
  /// False when the text is transparent or wholly out of sight.
  bool isWorthDrawing(const Renderer& renderer, const Affine& toWorld) const;

 private:
  Size getBox() const;
  bool fitsBox() const;

  std::string text_;
  Size dimensions_;
  TextAlign align_ = TextAlign::Left;
  VerticalAlign verticalAlign_ = VerticalAlign::Top;
  bool shrinkToFit_ = false;
  TextLayout layout_;
  float layoutScale_ = 1;
};

}  // namespace engine
