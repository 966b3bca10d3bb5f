#pragma once

#include <vector>

#include "Classes/shell/widgets/richtext/UIRichElement.h"
#include "Classes/shell/widgets/richtext/UIRichTextRenderer.h"
#include "engine/ui/Widget.h"

namespace bubbles_gui {

/// Texts, pictures and other nodes in rows. It keeps its elements, and lays them out again before it is next
/// drawn after a change.
class UIRichText : public engine::Widget {
 public:
  static UIRichText* create();
  UIRichText();

  // A null element, and an index or element that is not there, is ignored.

  void pushBackElement(UIRichElement* element);
  /// Behind those inserted before, and ahead of all that were pushed back.
  void insertElement(UIRichElement* element);
  void removeElement(int index);
  void removeElement(UIRichElement* element);

  /// The gap of each row; it counts from the next layout on.
  void setVerticalSpace(float space) { verticalSpace = space; }
  /// On, as at first, all goes on one line and the widget takes its size. Off, rows wrap at the set size.
  void ignoreContentAdaptWithSize(bool ignore);
  void setContentSize(engine::Size size) override;

  /// Lays the elements out now, if anything has changed.
  void formatText();
  const UIRichTextRenderer& getRenderer() const { return *container; }

  void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) override;

 private:
  void initRenderer();

  std::vector<engine::RefPtr<UIRichElement>> elements;
  engine::RefPtr<UIRichTextRenderer> container;
  engine::Size customSize;
  float verticalSpace = 0;
  std::size_t insertPosition = 0;
  bool ignoreSize = true;
  bool layoutDirty = true;
};

}  // namespace bubbles_gui
