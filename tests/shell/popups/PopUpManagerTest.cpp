/*
 * Checks the queue that decides which popup is on screen. The fixture notes in one list when a run
 * of popups starts, which popups open and when the run ends, so a test can compare the whole order
 * at once. Popups are pushed for a layer and wait their turn until the one before has closed,
 * stepped aside or been destroyed.
 */
#include "tests/shell/PopupScreenTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr ELayersType kHere = ELayersType::Level;

class PopUpManagerTest : public test::PopupScreenTest {
 protected:
  PopUpManagerTest() {
    queue.SetStartCallbackManager(kHere, [this] { events.emplace_back("start"); });
    queue.SetEndCallbackManager(kHere, [this] { events.emplace_back("end"); });
  }

  /// Notes its name when it opens.
  RefPtr<BasePopUp> make(const char* name) {
    BasePopUp* popup = BasePopUp::CreateHorizontal(screen, "error_popup.json", "x_btn");
    popup->setName(name);
    popup->SetOpenCallBack([this, name] { events.emplace_back(name); });
    screen->addChild(popup);
    return popup;
  }

  void close(BasePopUp* popup) {
    popup->Close();
    settle();
  }

  std::vector<std::string> events;
  const RefPtr<BasePopUp> a = make("a");
  const RefPtr<BasePopUp> b = make("b");
  const RefPtr<BasePopUp> c = make("c");
};

TEST_F(PopUpManagerTest, ShowsOneAtATimeAndTheUrgentOneNext) {
  // Each is pushed twice but opens once, so a repeated push is ignored.
  for (BasePopUp* popup : {a, a, b, b}) queue.Push(kHere, popup);
  settle();
  // The front of the queue is behind the popup already open: c does not interrupt a but overtakes
  // b.
  queue.PushToFront(ELayersType::Current, c);
  settle();
  EXPECT_THAT(dev::openPopups(), ElementsAre("a"));
  for (BasePopUp* popup : {a, c, b}) close(popup);
  EXPECT_THAT(events, ElementsAre("start", "a", "c", "b", "end"));
  EXPECT_FALSE(queue.GetIsAnyPopupOpened() || queue.IsTherePopupWaiting());
}

TEST_F(PopUpManagerTest, AnOpenPopupStepsAsideAndComesBack) {
  queue.Push(kHere, a);
  settle();
  queue.PushImmediately(kHere, b);
  settle();
  session.pressKey(Key::Back);
  settle();
  EXPECT_THAT(dev::openPopups(), ElementsAre("a"));
  EXPECT_EQ(a->getPosition(), a->GetCentrePosition());
  // Coming back is no new opening, so a is noted once, and there is no end while it is still
  // shown.
  EXPECT_THAT(events, ElementsAre("start", "a", "b"));
}

TEST_F(PopUpManagerTest, OneThatClosesWhileAsideDoesNotComeBack) {
  queue.Push(kHere, a);
  settle();
  a->Close();
  // At this point a is still moving out, so it must not be taken for a popup that stepped aside
  // and would return after b.
  queue.PushImmediately(kHere, b);
  settle();
  close(b);
  EXPECT_THAT(dev::openPopups(), IsEmpty());
  EXPECT_THAT(events, ElementsAre("start", "a", "b", "end"));
}

TEST_F(PopUpManagerTest, AChangeOfScreenDropsTheOldScreensPopupsOnly) {
  queue.Push(kHere, a);
  // It is meant for another layer and waits until that layer becomes the current one.
  queue.Push(ELayersType::Map, c);
  settle();
  queue.PushImmediately(kHere, b);
  queue.SetCurrentLayer(screen, ELayersType::Map);
  settle();
  EXPECT_TRUE(c->IsOpen());

  queue.SetCurrentLayer(screen, kHere);
  // Both popups of the old layer, the open one and the one set aside, were dropped and do not wait
  // for its return.
  EXPECT_FALSE(queue.IsTherePopupWaiting());
}

TEST_F(PopUpManagerTest, PassesOverPopupsThatAreDestroyedWithoutClosing) {
  for (BasePopUp* popup : {make("open").get(), make("waiting").get(), b.get(), a.get()})
    queue.Push(kHere, popup);
  settle();
  // The two waiting popups go first and the open one last, so the queue has to pass over both
  // before it reaches a.
  b->Discard();
  screen->findByName("waiting")->removeFromParent();
  screen->findByName("open")->removeFromParent();
  settle();
  close(a);
  EXPECT_THAT(events, ElementsAre("start", "open", "a", "end"));
}

}  // namespace
