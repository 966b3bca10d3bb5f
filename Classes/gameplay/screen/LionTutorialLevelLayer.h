#pragma once

#include <deque>

#include "Classes/gameplay/screen/ArcadeLevelLayer.h"
#include "engine/core/WeakPtr.h"

class HighlightLayer;

namespace puzzle {

/// The steps of the tutorial script that do something. Any other number is only stored.
enum class ETutorialState {
  kBombLesson = 6,
  kBombLessonDone = 8,
  kClusterLesson = 9,
  kClusterLessonDone = 10,
  kSwapLesson = 11,
  kSwapLessonDone = 12,
  kComboLesson = 13,
  kHintsDone = 22,
  kShowGoal = 24,
  kGoalShown = 25,
  kSlimeLesson = 36,
  kSlimeLessonDone = 37,
  kPlaceSlime = 38,
  kElementLesson1 = 40,
  kElementLesson1Done = 41,
  kElementLesson2 = 42,
  kElementLesson2Done = 43,
  kElementLesson3 = 44,
  kElementLesson3Done = 45,
  kIdle = 49,
};

/// The screen that the map makes for every level. It opens the two levels that teach a boost with known
/// colours, and carries the tutorial script, which nothing starts at present.
class LionTutorialLevelLayer : public ArcadeLevelLayer {
 public:
  /// In place of a scripted colour: draw one as usual.
  static constexpr int kNoScriptedColour = -10;
  /// The kinds of tutorial popup.
  static constexpr int kCottonCandyLesson = 6;
  static constexpr int kFireballLesson = 23;

  static engine::Scene* createScene(const SExtraArcadePowerups& powerups, engine::Node* map);
  /// The tutorial needs nothing beyond what the arcade screen loads.
  static void PreloadCaching() {}

  void setScene() override;
  void newGameButtonClicked() override;
  int GetNewColor() override;

  /// A press of a lantern's button. A kind without a record gets none: it would have no stock.
  virtual void OnBoostClicked(engine::MenuItem* sender);

  void SetTutorialState(ETutorialState state);
  ETutorialState GetTutorialState() const { return tutorialState; }
  bool IsDoneTutorial() const { return false; }
  /// Does nothing for a kind that is none of the two lessons.
  void CreateTutorialPopup(int kind);
  /// Points the player at the buy button of the lanterns' shop, and takes its close button away.
  void OpenTutorialPurchasePopup();

  /// The script's spotlight and hint text, which stay the caller's to place. Either may be null.
  void SetHintNodes(HighlightLayer* highlight, engine::Node* text);
  void ShowTutorialDelay(float seconds);
  void ShowHLText();
  void HideHLText();

 protected:
  using ArcadeLevelLayer::OnBoostClicked;

 private:
  void initRandomColors();
  /// No level has its filled board edited, and no lesson has music of its own.
  void furtherBubblesChanges() {}
  void ToggleTutorialBackgroundMusic(bool /*on*/) {}
  void markCells(const std::vector<Cell>& cells, void (*mark)(Ball&));
  void ClearAllHints();
  void SetTutorialDone();
  void OpenTutorialPopup();
  void TutorialPlayButtonClicked();
  void PurchaseButtonClicked();

  ETutorialState tutorialState = ETutorialState::kIdle;
  /// What `GetNewColor` hands out first, from the front.
  std::deque<int> scriptedColours;
  engine::RefPtr<BasePopUp> tutorialPopup;
  int tutorialPopupKind = 0;
  engine::RefPtr<engine::Sprite> purchaseArrow;
  engine::WeakPtr<HighlightLayer> spotlight;
  engine::RefPtr<engine::Node> hintText;
};

}  // namespace puzzle
