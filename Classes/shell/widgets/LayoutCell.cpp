/*
 * Fills table rows with copies of a layout and recycles them. A recycled cell ignores `layout` and
 * still shows its former row, so its item has to be filled in anew.
 */
#include "Classes/shell/widgets/LayoutCell.h"

#include "Classes/services/online/WebSprite.h"
#include "engine/ui/WidgetLayer.h"

using namespace engine;

namespace {

constexpr int kLayerTag = 123321;
constexpr int kItemTag = 123322;

}  // namespace

LayoutCell* LayoutCell::reuseOrCreate(TableView* table, const Widget& layout) {
  TableViewCell* free = table->dequeueCell();
  return free ? static_cast<LayoutCell*>(free) : makeAutoreleased<LayoutCell>(layout);
}

LayoutCell::LayoutCell(const Widget& layout) : item(layout.clone()) {
  item->setTag(kItemTag);
  addChild(WidgetLayer::create(item), 0, kLayerTag);
}

void LayoutCell::showFriendPicture(Widget& frame, const std::string& userId, float scale, Vec2 offset) {
  if (auto* picture = dynamic_cast<WebSprite*>(frame.getChildByTag(kPictureTag))) {
    // A recycled cell already has its picture, so just the user changes; `scale` and `offset` have
    // no effect here.
    return picture->replaceResourceWithFriendId(userId);
  }
  WebSprite* picture = WebSprite::createWithFriendId(userId, scale, scale);
  picture->setPosition(frame.getContentSize().center() + offset);
  frame.addChild(picture, -1, kPictureTag);
}
