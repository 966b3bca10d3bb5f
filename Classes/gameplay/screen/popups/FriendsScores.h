#pragma once

#include <vector>

#include "Classes/services/online/OnlineRecords.h"
#include "engine/ui/TableView.h"

namespace engine {
class Widget;
}

namespace puzzle {

/// The contents of a popup's friends' panel: the friends' best scores of a level as a table, which
/// stays behind a spinner until its first pictures and names have come, or else the button to log in.
class FriendsScores : public engine::Node, private engine::TableViewDataSource {
 public:
  using Rows = std::vector<buSFriendsScoreForLevel>;
  /// For the names that have to be looked up.
  enum class NameStyle { First, Full };

  /// `popup` has the connect and me buttons, and must become an ancestor.
  explicit FriendsScores(engine::Node* popup, NameStyle nameStyle = NameStyle::First);
  void onEnter() override;

  /// The state in which it is not known whether the player is logged in.
  void hideButtons();
  /// Forgets the scores shown or being loaded, and hides the buttons.
  void clear();
  void offerLogin();
  /// Whether the pictures and names that finished before the scores came still count towards showing the
  /// table.
  enum class Recount { Never, OnAnswer };
  /// Asks the backend for the scores of `level`, which counts from 1.
  void load(int level, Recount recount = Recount::Never);

  /// Takes `rows` and adds the player's own best. False, with no change, for another level than the last
  /// loaded.
  bool setFriendsHighScores(Rows rows, int level);
  const Rows& getRows() const { return friendsScores; }
  const engine::TableView* getTable() const { return friendsTable; }

 private:
  class FriendCell;

  engine::Size cellSizeForTable(engine::TableView* table) override;
  int numberOfCellsInTableView(engine::TableView* table) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

  void CreateFacebookList();
  void createSpinner();
  void addOwnBest(int level);
  void showRows();
  void loadName(FriendCell* cell, const std::string& userId);
  void FinishedFacebookFriendLoad();
  void updateControls();
  void MeButtonClicked();
  int rowCount() const { return static_cast<int>(friendsScores.size()); }
  /// The row count when the player has no row.
  int ownRow() const;

  engine::Node* const popup;
  const NameStyle nameStyle;
  engine::TableView* friendsTable = nullptr;
  engine::Node* friendsSpinner = nullptr;
  engine::RefPtr<engine::Widget> friendItemTemplate;
  /// From the highest score down.
  Rows friendsScores;
  /// Finished loads of pictures and names, less the names that were asked for.
  int friendsLoaded = 0;
  int friendsLevel = -1;
};

}  // namespace puzzle
