#pragma once

#include <vector>

#include "Classes/services/online/OnlineRecords.h"
#include "Classes/shell/popups/BasePopUp.h"
#include "engine/ui/TableView.h"

namespace puzzle {

/// The inbox of the friends' requests. Accepting deletes the chosen ones on the social network and sends the
/// friends what they asked for; what the player was sent grants nothing.
class FacebookMessagesPopup : public BasePopUp, public engine::TableViewDataSource {
 public:
  static constexpr int kTag = 8888888;
  /// The object id of the row that invites the player to connect.
  static constexpr const char* kWelcomeObjectId = "1";

  /// The popup is its parent's child only while it is open, so the creator must keep it. Null when a layout
  /// cannot be read.
  [[nodiscard]] static engine::RefPtr<FacebookMessagesPopup> Create(Node* parent, Callback closeCallback = {},
                                                                    Callback acceptCallback = {});

  /// Requests that can be neither taken nor answered are deleted, not shown. Those that the player opened the
  /// app from start selected.
  void PopulatePopup(const std::vector<fbSRequest>& requests);

  engine::Size cellSizeForTable(engine::TableView*) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView*, int index) override;
  int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(rows.size()); }

 private:
  struct Row {
    fbSRequest request;
    bool selected = false;
  };

  bool build();
  void reload();
  void selectOneEventListenerCheckBox(int index, bool selected);
  void selectAllEventListenerCheckBox(bool selected);
  void AcceptButton();
  void HandleAccept();

  engine::RefPtr<engine::TableView> table;
  engine::RefPtr<engine::Widget> rowTemplate;
  Callback acceptCallback;
  std::vector<Row> rows;
};

}  // namespace puzzle
