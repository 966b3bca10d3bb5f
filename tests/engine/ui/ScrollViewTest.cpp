/*
 * Scripted fingers drag, fling and tap a scroll view and a table view, and the tests compare the
 * resulting offsets with worked-out values. Each move of a drag is followed by a frame, so the
 * speed at release comes from the distance per frame. The scroll fixture is its own delegate and
 * records the last reported offset next to the one it reads from the view. The table fixture is
 * the data source and notes which cells are asked for and how many are really made.
 */
#include "engine/ui/ScrollView.h"

#include <gmock/gmock.h>

#include "engine/scene/ColorLayer.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Widget.h"
#include "tests/support/Canvas.h"
#include "tests/support/Frames.h"

using namespace engine;
using namespace test;
using testing::ElementsAre;

namespace {

InputDispatcher& input() {
  return *InputDispatcher::getInstance();
}

/// Leaves the finger down.
Vec2 drag(Vec2 finger, Vec2 eachFrame, int frames) {
  // The finger's last position is returned so that the caller can release it there, at once for a
  // fling or after a pause.
  input().touchDown(finger);
  for (int i = 0; i < frames; ++i) {
    input().touchMove(finger += eachFrame);
    stepFrames();
  }
  return finger;
}

class ScrollViewTest : public testing::Test, public ScrollViewDelegate {
 protected:
  ScrollViewTest() {
    Node* content = view->getContainer();
    // Content 5000 high in a view of 1000 can scroll from 0 down to -4000. The button covers all
    // of it, so a touch within the view that is not taken for scrolling ends as a click.
    content->setContentSize({400, 5000});
    Widget* button = Widget::create();
    button->setContentSize({400, 5000});
    button->setAnchorPoint({0, 0});
    button->onClick([this] { ++clicks; });
    content->addChild(button);
    view->setDelegate(this);
    runNewScene()->addChild(view);
  }

  void scrollViewDidScroll(ScrollView*) override { reported = view->getContentOffset(); }
  float offset() const { return view->getContentOffset().y; }

  RefPtr<ScrollView> view = ScrollView::create({400, 1000}, Node::create(), ScrollView::Direction::Vertical);
  Vec2 reported;
  int clicks = 0;
};

TEST_F(ScrollViewTest, AShakyTapClicksButADragScrollsInstead) {
  // Three moves of 2 add up to 6 points, which still counts as a tap: it clicks and leaves the
  // content where it was.
  input().touchUp(drag({200, 900}, {0, -2}, 3));
  EXPECT_EQ(std::pair(clicks, offset()), std::pair(1, 0.0f));

  // Thirty moves of -10 give exactly -300, so the distance spent on recognising the drag is not
  // lost. The sideways drift of 90 points must not show, as the view scrolls only vertically.
  const Vec2 finger = drag({200, 900}, {3, -10}, 30);
  stepSeconds(0.5f);
  input().touchUp(finger);
  stepSeconds(1);
  EXPECT_EQ(reported, Vec2(0, -300)) << "a finger that has come to rest flings nothing";

  tapAt({200, 1100});
  EXPECT_EQ(clicks, 1) << "neither the drag nor the clipped part is a click";
}

TEST_F(ScrollViewTest, AFlingCoastsToAStopAndATouchCatchesItWithoutClicking) {
  // The drag itself covers 300 points, so anything beyond -300 comes from coasting. The limits are
  // wide because only a reasonable distance matters here, and the second reading shows that the
  // content has truly stopped.
  input().touchUp(drag({200, 900}, {0, -30}, 10));
  stepSeconds(3);
  const float rest = offset();
  EXPECT_THAT(rest, testing::AllOf(testing::Lt(-700), testing::Gt(-1200)));
  stepSeconds(1);
  EXPECT_EQ(reported.y, rest);

  input().touchUp(drag({200, 900}, {0, -30}, 10));
  // A few frames leave the content in mid-flight. The tap has to stop it on the spot and must not
  // count as a click.
  stepFrames(5);
  const float caught = offset();
  tapAt({200, 500});
  stepSeconds(1);
  EXPECT_EQ(std::pair(clicks, offset()), std::pair(0, caught));
}

TEST_F(ScrollViewTest, SpringsBackFromAnEdgeOrStopsThere) {
  // The finger travels 200 points past the edge but the content must lag behind it, somewhere
  // between 0 and 200.
  const Vec2 finger = drag({200, 100}, {0, 20}, 10);
  EXPECT_THAT(offset(), testing::AllOf(testing::Gt(0), testing::Lt(200)));
  input().touchUp(finger);
  stepSeconds(1);
  EXPECT_EQ(offset(), 0);

  view->setBounceable(false);
  // The drag brings -3900 to -3980 and the fling would go further, but the content stops at -4000.
  // The 50 set sideways has to be gone as well.
  view->setContentOffset({50, -3900});
  input().touchUp(drag({200, 900}, {0, -40}, 2));
  stepSeconds(0.2f);
  EXPECT_EQ(reported, Vec2(0, -4000));
  tapAt({200, 500});
  EXPECT_EQ(clicks, 1) << "content that has hit its edge is not in flight";
}

class TableViewTest : public testing::Test, public TableViewDataSource {
 protected:
  Size cellSizeForTable(TableView*) override { return {20, 20}; }
  int numberOfCellsInTableView(TableView*) override { return count; }
  TableViewCell* tableCellAtIndex(TableView* table, int index) override {
    asked.push_back(index);
    // Only a cell that could not be reused counts as made. The red filling gives the drawing test
    // something to measure.
    if (TableViewCell* cell = table->dequeueCell()) return cell;
    ++made;
    TableViewCell* cell = TableViewCell::create();
    cell->addChild(ColorLayer::create(kRed, {20, 20}));
    return cell;
  }

  RefPtr<TableView> show(Size size, TableView::Direction direction) {
    RefPtr<TableView> table = TableView::create(this, size, direction);
    runNewScene()->addChild(table);
    table->reloadData();
    return table;
  }

  int count = 1000;
  int made = 0;
  std::vector<int> asked;
};

TEST_F(TableViewTest, AsksOnlyForVisibleCellsReusesThemAndClips) {
  Canvas canvas;
  const RefPtr<TableView> table = show({50, 20}, TableView::Direction::Horizontal);
  // A view 50 wide shows two whole cells of 20 and half of a third, and nothing beyond that may be
  // asked for.
  EXPECT_THAT(asked, ElementsAre(0, 1, 2));

  // Cell 500 starts at 10000, so this offset puts it at -5. A width of 50 can touch four cells at
  // most, for instance 5 + 20 + 20 + 5, so four objects must do for the whole trip.
  table->setContentOffsetInDuration({-10005, 0}, 0.15f);
  stepSeconds(0.2f);
  EXPECT_EQ(table->cellAtIndex(0), nullptr);
  EXPECT_EQ(table->cellAtIndex(500)->getWorldBoundingBox(), Rect(-5, 0, 20, 20));
  EXPECT_LE(made, 4);

  // The cells at both ends reach 5 points past the view, so an ink box of exactly 50 by 20 proves
  // the clipping.
  table->setPosition(30, 40);
  canvas.draw(table);
  EXPECT_THAT(canvas.getInkBox(), isAbout(Rect(30, 40, 50, 20)));
}

TEST_F(TableViewTest, AVerticalListStartsAtTheTopAndStaysInRangeWhenItShrinks) {
  const RefPtr<TableView> table = show({20, 50}, TableView::Direction::Vertical);
  // The y axis points up, so the first cell fills 30 to 50 in a view 50 high.
  EXPECT_EQ(table->cellAtIndex(0)->getWorldBoundingBox(), Rect(0, 30, 20, 20));

  // Offset 0 shows the bottom of the list, where the last cell is. After the reload a single cell
  // must sit at the top again, although the content is now lower than the view. Holding a
  // reference to the old cell allows asking it whether it has given up its index.
  table->setContentOffset({0, 0});
  const RefPtr<TableViewCell> last = table->cellAtIndex(999);
  count = 1;
  table->reloadData();
  EXPECT_EQ(table->cellAtIndex(0)->getWorldBoundingBox(), Rect(0, 30, 20, 20));
  EXPECT_EQ(table->getContainer()->getChildren().size(), 1u);
  EXPECT_NE(last->getIndex(), 999);
}

}  // namespace
