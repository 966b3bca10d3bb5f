#pragma once

#include <vector>

#include "Classes/services/online/OnlineRecords.h"
#include "Classes/shell/popups/BasePopUp.h"
#include "engine/ui/TableView.h"

/// A strip of the pictures of the friends who stand at one level.
class LevelFriendsPopup : public BasePopUp, public engine::TableViewDataSource {
 public:
  /// The popup is its parent's child only while it is open, so the creator must keep it. Null when a layout
  /// cannot be read.
  [[nodiscard]] static engine::RefPtr<LevelFriendsPopup> Create(Node* parent, Callback closeCallback = {});

  void PopulatePopup(int level, std::vector<buSFriendsLevels> friendsThere);

  engine::Size cellSizeForTable(engine::TableView*) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView*, int index) override;
  int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(friends.size()); }

 private:
  bool addTable();

  engine::RefPtr<engine::TableView> table;
  engine::RefPtr<engine::Widget> rowTemplate;
  std::vector<buSFriendsLevels> friends;
};
