/*
 * Keeps a list of rich elements and turns it into positioned nodes on demand. Changes to the list
 * or the size only set `layoutDirty`; `formatText` later replays all elements into the renderer,
 * either by an explicit call or from `visit`. Several changes before a draw thus cost one layout.
 */
#include "Classes/shell/widgets/richtext/UIRichText.h"

#include <algorithm>

using namespace engine;

namespace bubbles_gui {

UIRichText* UIRichText::create() {
  return makeAutoreleased<UIRichText>();
}

UIRichText::UIRichText() {
  initRenderer();
}

void UIRichText::initRenderer() {
  container = makeRef<UIRichTextRenderer>();
  addChild(container, 1);
}

void UIRichText::pushBackElement(UIRichElement* element) {
  if (!element) return;
  elements.emplace_back(element);
  layoutDirty = true;
}

void UIRichText::insertElement(UIRichElement* element) {
  if (!element) return;
  // Removals leave the insert position where it was, which can be past the end.
  elements.emplace(elements.begin() + std::min(insertPosition++, elements.size()), element);
  layoutDirty = true;
}

void UIRichText::removeElement(int index) {
  if (index < 0 || index >= std::ssize(elements)) return;
  elements.erase(elements.begin() + index);
  layoutDirty = true;
}

void UIRichText::removeElement(UIRichElement* element) {
  // For an element that isn't found the index equals the list's size, which the other overload
  // ignores.
  removeElement(
      static_cast<int>(std::ranges::find(elements, element, &RefPtr<UIRichElement>::get) - elements.begin()));
}

void UIRichText::ignoreContentAdaptWithSize(bool ignore) {
  if (std::exchange(ignoreSize, ignore) != ignore) layoutDirty = true;
}

void UIRichText::setContentSize(Size size) {
  customSize = size;
  layoutDirty = true;
  Widget::setContentSize(size);
}

void UIRichText::formatText() {
  if (!std::exchange(layoutDirty, false)) return;
  // No box means a single line; otherwise rows wrap at the size last asked for.
  container->begin(ignoreSize ? std::nullopt : std::optional(customSize));
  for (const RefPtr<UIRichElement>& element : elements) element->addTo(*container);
  container->formarRenderers(verticalSpace);
  // Calls the base version on purpose: this class's override would store the result as
  // `customSize` and mark the layout dirty again, so that each draw would lay out anew.
  Widget::setContentSize(container->getContentSize());
}

/// The layout changes nothing but this widget's own subtree, whose drawing has not begun.
void UIRichText::visit(Renderer& renderer, const Affine& parentToWorld) {
  formatText();
  Widget::visit(renderer, parentToWorld);
}

}  // namespace bubbles_gui
