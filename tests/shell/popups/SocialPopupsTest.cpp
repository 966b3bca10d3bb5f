/*
 * Checks the inbox of requests and the list of friends for a level. The inbox fixture logs in to a
 * loopback backend, opens the popup and writes down the answers sent through the host, while
 * deletions are read from the requests the server received. Tests fill the popup with made-up
 * requests, tap its boxes and buttons, and then compare rows, answers and deletions. Since both
 * popups show their entries in table cells that can be filled again, several tests populate them
 * twice.
 */
#include "Classes/services/online/WebSprite.h"
#include "Classes/shell/popups/FacebookMessagesPopup.h"
#include "Classes/shell/popups/LevelFriendsPopup.h"
#include "Classes/shell/widgets/LayoutCell.h"
#include "engine/host/Deployment.h"
#include "engine/input/InputDispatcher.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/TextWidget.h"
#include "tests/shell/PopupScreenTest.h"
#include "tools/dev/ScriptedHost.h"
#include "tools/dev/backend/LoopbackBackend.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using enum fbERequestType;

namespace {

TableView& tableOf(BasePopUp* popup) {
  // The table is expected as the last child of the root; the cast to a reference throws if
  // something else is there.
  return dynamic_cast<TableView&>(*popup->GetRoot()->getChildren().back());
}

/// Whose picture a cell shows.
std::string pictureIn(Node* cell) {
  auto* picture =
      dynamic_cast<WebSprite*>(ui::find(cell, "fb_frame")->getChildByTag(LayoutCell::kPictureTag));
  // A cell without a picture gives "nobody", so a missing picture can be compared like any other.
  return picture ? picture->getLoadedResource() : "nobody";
}

fbSRequest request(const std::string& from, fbERequestType type, const std::string& object,
                   const std::string& data = "") {
  // The id joins sender and receiver, so the request from "1" has the id r1_me. The tests look for
  // these ids in the deletions.
  return {from, "me", "Friend " + from, "Me", data, "r" + from + "_me", object, type};
}

class InboxTest : public test::PopupScreenTest {
 protected:
  InboxTest() {
    backend.deploy();
    Deployment& deployment = *Deployment::getInstance();
    deployment.giftObjectId = "gift";
    deployment.lifeObjectId = "life";
    deployment.ticketObjectId = "ticket";
    host.setOnline(true);
    host.setLoggedIn(dev::LoopbackBackend::kToken);
    host.setCallListener([this](const HostMethod& method, ScriptedHost::Arguments arguments) {
      // Other host calls pass through the same listener and are left out.
      if (std::string_view(method.name) != "SendRequest") return;
      const auto text = [&](int index) { return HostResult::of(arguments[index]).asString("-"); };
      // Keeps the message, the data and the list of receivers, with a dash for an argument that
      // has no text.
      answers.push_back(text(0) + ", " + text(2) + ", " + text(6));
    });
    inbox->Open();
    settle();
  }

  TableViewCell* row(int index) const { return tableOf(inbox).cellAtIndex(index); }
  std::string text(int index, const char* name) const {
    return ui::find<TextWidget>(row(index), name)->getText();
  }
  CheckBox& box(int index) const { return *ui::find<CheckBox>(row(index), "checkbox_item"); }
  int rowCount() const { return inbox->numberOfCellsInTableView(nullptr); }

  void accept() {
    session.tap("accept_btn_0");
    session.waitForNetwork();
    settle();
  }

  std::string deletions() {
    // Joins the bodies of all requests so far, so a test can also show that an id was not sent at
    // all.
    std::string bodies;
    for (const dev::Request& each : backend.getServer().getRequests()) bodies += each.body;
    return bodies;
  }

  dev::LoopbackBackend backend;
  RefPtr<puzzle::FacebookMessagesPopup> inbox = puzzle::FacebookMessagesPopup::Create(screen);
  std::vector<std::string> answers;
};

TEST_F(InboxTest, ShowsWhatCanBeTakenOrAnsweredAndDeletesTheRest) {
  // The request the player opened is named without its receiver; r3 still matches r3_me, and its
  // box starts out ticked.
  host.setAnswer("GetOpenedRequestIds", HostResult::of(std::string("r3")));
  // The gift can be taken and the ticket request answered, so they get rows. The one of type Turn
  // gets none and is deleted at once.
  inbox->PopulatePopup(
      {request("1", Send, "gift"), request("2", Turn, "life"), request("3", AskFor, "ticket")});
  session.waitForNetwork();
  ASSERT_EQ(rowCount(), 2);
  EXPECT_EQ(text(0, "top_text") + ": " + text(0, "bottom_text"), "Friend 1: Sent you a gift");
  EXPECT_EQ(text(1, "bottom_text") + text(1, "message_type"), "Needs a ticket1");
  EXPECT_EQ(std::pair(box(0).isSelected(), box(1).isSelected()), std::pair(false, true));
  EXPECT_THAT(deletions(), testing::AllOf(HasSubstr("r2_me"), Not(HasSubstr("r1_me"))));

  session.tap("checkbox_all_0");
  inbox->PopulatePopup({});
  EXPECT_EQ(row(0), nullptr);
  // Emptying the list also clears the box for all, which would otherwise stay ticked over no rows.
  EXPECT_FALSE(ui::find<CheckBox>(inbox, "checkbox_all_0")->isSelected());
}

TEST_F(InboxTest, ACellThatShowedTheWelcomeRowIsAsGoodAsNew) {
  inbox->PopulatePopup({request("7", Send, "life")});
  // The same cell now shows the welcome row, which has no picture; the next fill must undo that.
  inbox->PopulatePopup({request("0", Other, "1")});
  EXPECT_EQ(text(0, "top_text") + pictureIn(row(0)), "Welcome! Connectnobody");

  inbox->PopulatePopup({request("8", Send, "life")});
  EXPECT_EQ(pictureIn(row(0)), "8");
  // A single child means that the new picture was not added on top of an old one.
  EXPECT_EQ(ui::find(row(0), "fb_frame")->getChildren().size(), 1u);
  EXPECT_TRUE(ui::find(row(0), "message_type")->isVisible());
}

TEST_F(InboxTest, AcceptingAnswersTheAskersAndKeepsWhatWasNotChosen) {
  backend.getServer().setReply("/", {"[{\"code\": 200}]"});
  inbox->PopulatePopup({request("1", AskFor, "ticket", "b"), request("2", AskFor, "gift"),
                        request("3", Send, "life"), request("4", AskFor, "ticket", "a"),
                        request("5", AskFor, "life"), request("6", AskFor, "ticket", "b"),
                        request("7", AskFor, "life")});
  session.tap("checkbox_all_0");
  // Unticks the second row, the request from 2, and the box for all has to follow.
  session.tap(box(1).getWorldBoundingBox().center());
  EXPECT_FALSE(ui::find<CheckBox>(inbox, "checkbox_all_0")->isSelected());
  accept();

  EXPECT_THAT(answers,
              ElementsAre("Send lives, -, [5,7]", "Send a ticket, a, [4]", "Send a ticket, b, [1,6]"));
  EXPECT_THAT(deletions(), testing::AllOf(HasSubstr("r3_me"), Not(HasSubstr("r2_me"))));
  EXPECT_EQ(rowCount(), 1);
  // Input must be on again once the answers are out, or the player could not go on.
  EXPECT_TRUE(InputDispatcher::getInstance()->isEnabled());
}

TEST_F(InboxTest, AFailedDeletionShowsAnErrorAndAnswersNobody) {
  backend.getServer().setReply("/", {R"({"error": {}})"});
  inbox->PopulatePopup({request("1", AskFor, "life")});
  session.tap("checkbox_all_0");
  accept();
  // Deletion comes before answering, so when it fails no answer is sent.
  EXPECT_THAT(answers, IsEmpty());
  tapAndSettle("ok_btn");
  EXPECT_THAT(dev::openPopups(), IsEmpty());
}

using LevelFriendsPopupTest = test::PopupScreenTest;

TEST_F(LevelFriendsPopupTest, PointsItsCellsAtTheLatestFriends) {
  const RefPtr<LevelFriendsPopup> popup = LevelFriendsPopup::Create(screen);
  popup->PopulatePopup(3, {{"ann", 3}, {"bob", 3}});
  popup->Open();
  settle();
  // The popup is filled again while open, with fewer friends: the first cell must change its
  // picture and the second must disappear.
  popup->PopulatePopup(12, {{"cat", 12}});
  EXPECT_EQ(ui::find<TextWidget>(popup, "level_num")->getText(), "12");
  EXPECT_EQ(pictureIn(tableOf(popup).cellAtIndex(0)), "cat");
  EXPECT_EQ(tableOf(popup).cellAtIndex(1), nullptr);
  tapAndSettle("close_btn");
  EXPECT_FALSE(popup->IsOpen());
}

}  // namespace
