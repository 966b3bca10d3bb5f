/*
 * Explains a level's goal by filling in a prepared popup. SetInfoPopup first decides between the
 * score number and the middle picture, then passes on to the function that sets title, picture and
 * lines for that goal.
 */
#include "Classes/shell/map/GoalInfo.h"

#include "Classes/levels/LevelInitializer.h"
#include "engine/ui/Lookup.h"

using namespace engine;

namespace puzzle {
namespace {

constexpr const char* kMiddleImage = "middle_img";

void setLines(Node* popup, const char* top, const char* bottom) {
  ui::setText(popup, "text_top", top);
  ui::setText(popup, "text_bottom", bottom);
}

void showScoreGoal(Node* popup, const LevelInitializer& level) {
  ui::setImage(popup, "title_img", "score_mission.png");
  ui::setNumber(popup, "score_text", level.GetReachScore());
  // Under any other kind of limit both lines keep the text they had.
  if (level.limitType == ELimitType::kTime) setLines(popup, "Reach the target score", "in limited time");
  if (level.limitType == ELimitType::kMoves)
    setLines(popup, "Reach the target score with", "limited number of shots");
}

void showPicturedGoal(Node* popup, const char* title, const char* picture, const char* text) {
  ui::setImage(popup, "title_img", title);
  ui::setImage(popup, kMiddleImage, picture);
  // The blank replaces whatever the second line held before.
  setLines(popup, text, " ");
}

void showDollsGoal(Node* popup) {
  showPicturedGoal(popup, "dolls_mission.png", "target_dropdolls.png", "Drop all captured dolls");
  // Doubles the scale the picture already has instead of setting a fixed one. If the layout lacks
  // the picture, the step is left out.
  if (Widget* picture = ui::find(popup, kMiddleImage)) picture->setScale(2 * picture->getScale());
}

}  // namespace

void SetInfoPopup(Node* popup, const LevelInitializer& level) {
  ui::setVisible(popup, kMiddleImage, level.goal != EGoal::kReachScore);
  ui::setVisible(popup, "target_score", level.goal == EGoal::kReachScore);
  switch (level.goal) {
    case EGoal::kReachScore: return showScoreGoal(popup, level);
    case EGoal::kClearScreen:
      return showPicturedGoal(popup, "clearscreen_mission.png", "clear_image.png",
                              "Clear all bubbles from screen");
    case EGoal::kClearIce:
      return showPicturedGoal(popup, "unwrap_mission.png", "unwrap_image.png", "Unwrap all bubbles");
    case EGoal::kClearColor:
    case EGoal::kSaveDolls:
      // Both goals share this branch, and only the colour tells whether dolls are meant. With
      // another colour the title and texts stay as they are.
      if (level.clearColor == kDollColour) showDollsGoal(popup);
  }
}

}  // namespace puzzle
