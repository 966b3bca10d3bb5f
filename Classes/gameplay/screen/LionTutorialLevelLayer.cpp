/*
 * Runs an arcade level whose first bubble colours can be scripted, and steps through tutorial
 * states. Both ways into an attempt, `setScene` and `newGameButtonClicked`, fill the colour queue
 * before calling the base class, and `GetNewColor` empties it before falling back to the usual
 * draw. `SetTutorialState` marks bubbles and opens the lesson popup, which `CreateTutorialPopup`
 * must have built beforehand. An open lesson locks the controls until its play button is pressed.
 * The shop arrow and the spotlight with its hint text are driven by calls of their own.
 */
#include "Classes/gameplay/screen/LionTutorialLevelLayer.h"

#include "Classes/gameplay/screen/HighlightLayer.h"
#include "Classes/gameplay/screen/hud/TopBar.h"
#include "Classes/gameplay/state/LevelsFactory.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/levels/RandomLevelInitializer.h"
#include "Classes/services/storage/FBUserDefault.h"
#include "Classes/shell/popups/PurchaseBoostPopup.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Lookup.h"

using namespace engine;

namespace puzzle {
namespace {

struct Lesson {
  const char* upperLine;
  const char* lowerLine;
  const char* picture;
  const char* circle;
};

constexpr Lesson kCottonCandy{"Drop at least 10 bubbles", "at once for a cotton candy!",
                              "tutorial_bomb_img.png", "tutorial_bomb_circle.png"};
constexpr Lesson kFireball{"Make a 7 hits combo", "to get a fireball", "tutorial_combo_img.png",
                           "tutorial_combo_circle.png"};

// Finds the button both when its handler is attached and when it is disabled after a press.
constexpr const char* kPurchaseButton = "purchase_button";
constexpr int kPurchaseArrowZ = 1000;

void markAsHint(Ball& ball) {
  ball.SetIsHint(true);
}

void markAsSlime(Ball& ball) {
  ball.SetIsSlime(true, false);
}

void showLesson(BasePopUp* popup, const Lesson& lesson) {
  // Front and back labels carry the same words, so the two must change together.
  for (const char* name : {"text_up_front", "text_up_back"}) ui::setText(popup, name, lesson.upperLine);
  for (const char* name : {"text_down_front", "text_down_back"}) ui::setText(popup, name, lesson.lowerLine);
  ui::setImage(popup, "main_img", lesson.picture);
  ui::setImage(popup, "mission_circle", lesson.circle);
}

Sprite* createPurchaseArrow(const Widget& button) {
  const Vec2 at = button.getPosition();
  const float height = button.getContentSize().height;
  // The arrow swings between these two points. For a button at (200, 100) that is 60 high, they
  // are (180, 70) and (200, 73).
  const Vec2 back(0.9f * at.x, at.y - height / 2);
  const Vec2 forth(at.x, at.y - 0.45f * height);
  auto* arrow = Sprite::create("arrow_firstlevel_2.png");
  arrow->setScale(0);
  arrow->setRotation(-45);
  arrow->setPosition(back);
  arrow->runAction(
      act::sequence(act::scaleTo(1, 2 * button.getScaleX()),
                    act::forever(act::sequence(act::moveTo(0.5f, forth), act::moveTo(0.5f, back)))));
  return arrow;
}

}  // namespace

Scene* LionTutorialLevelLayer::createScene(const SExtraArcadePowerups& powerups, Node* map) {
  return Scene::createWith(makeInitialised<LionTutorialLevelLayer>(powerups, map));
}

void LionTutorialLevelLayer::setScene() {
  // Comes before the base call, so that a colour drawn while the scene is set up is already a
  // scripted one.
  initRandomColors();
  ArcadeLevelLayer::setScene();
  furtherBubblesChanges();
}

void LionTutorialLevelLayer::newGameButtonClicked() {
  // A replay that is refused must not deal its colours into the running attempt.
  if (boardMoving) return;
  // The earlier attempt used up the queue, so a replay needs it filled again.
  initRandomColors();
  ArcadeLevelLayer::newGameButtonClicked();
  furtherBubblesChanges();
}

void LionTutorialLevelLayer::initRandomColors() {
  // Each case replaces what is left in the queue, and a level without a script empties it.
  switch (LevelsFactory::getInstance()->GetCurrentLevel()) {
    case 6: scriptedColours = {kDarkBlue, kDarkBlue}; break;
    case 13: scriptedColours = {kYellow, kRed}; break;
    default: scriptedColours.clear();
  }
}

int LionTutorialLevelLayer::GetNewColor() {
  // The script applies only where the level definition is a `RandomLevelInitializer`; otherwise
  // the queue stays untouched. Level 13 gives yellow, then red, then ordinary draws. A
  // `kNoScriptedColour` entry uses up its turn too, but lets the base class choose:
  // {kNoScriptedColour, kRed} gives one ordinary colour and then red.
  if (!scriptedColours.empty() && dynamic_cast<RandomLevelInitializer*>(levelDefinition.get())) {
    const int colour = scriptedColours.front();
    scriptedColours.pop_front();
    if (colour != kNoScriptedColour) return colour;
  }
  return ArcadeLevelLayer::GetNewColor();
}

void LionTutorialLevelLayer::OnBoostClicked(MenuItem* sender) {
  // Goes to the inherited overload with two parameters, which this class's own `OnBoostClicked`
  // would hide without the using-declaration in the header.
  OnBoostClicked(sender, false);
}

void LionTutorialLevelLayer::SetTutorialState(ETutorialState state) {
  using enum ETutorialState;
  // Stored before the switch, so a state that no case handles can still be read back.
  tutorialState = state;
  switch (state) {
    case kBombLesson:
      markCells(BaseBubblesMode::GetRowBubblesIndices(13, 1), markAsHint);
      return OpenTutorialPopup();
    case kClusterLesson:
      markCells({{5, 6}, {5, 7}, {5, 8}, {6, 7}, {6, 8}, {6, 9}, {7, 7}, {7, 8}, {7, 9}}, markAsHint);
      return OpenTutorialPopup();
    case kSwapLesson:
    case kComboLesson:
    case kSlimeLesson:
    case kElementLesson1:
    case kElementLesson2:
    case kElementLesson3: return OpenTutorialPopup();
    // The only step that takes the hint marks off. The other finished steps leave them on the
    // bubbles.
    case kHintsDone: ClearAllHints(); return SetTutorialDone();
    case kBombLessonDone:
    case kClusterLessonDone:
    case kSwapLessonDone:
    case kGoalShown:
    case kSlimeLessonDone:
    case kElementLesson1Done:
    case kElementLesson2Done:
    case kElementLesson3Done: return SetTutorialDone();
    // Moves on at once, so `kGoalShown` is the state that remains afterwards.
    case kShowGoal: ShowInfo(); return SetTutorialState(kGoalShown);
    case kPlaceSlime: return markCells({{4, 1}, {4, 3}, {4, 5}, {4, 7}, {4, 9}}, markAsSlime);
    default: return;
  }
}

void LionTutorialLevelLayer::markCells(const std::vector<Cell>& cells, void (*mark)(Ball&)) {
  for (Cell cell : cells) {
    // Cells without a bubble are skipped, so a list may name places that are already cleared.
    if (Ball* ball = GetBubbleAtIndex(cell)) mark(*ball);
  }
}

void LionTutorialLevelLayer::ClearAllHints() {
  // Covers the whole board, so nobody has to remember which cells were marked.
  for (Ball* ball : GetAllBubbles()) ball->SetIsHint(false);
}

void LionTutorialLevelLayer::SetTutorialDone() {
  EnableAllGameFeatures(true);
  ToggleTutorialBackgroundMusic(false);
  // Kept for each level separately. Several steps of one script end here, and repeating the call
  // writes the same value.
  FBUserDefault::getInstance()->setTutorialDone(LevelsFactory::getInstance()->GetCurrentLevel(), 1);
}

void LionTutorialLevelLayer::CreateTutorialPopup(int kind) {
  if (kind != kCottonCandyLesson && kind != kFireballLesson) return;
  tutorialPopupKind = kind;
  if (tutorialPopup) tutorialPopup->Discard();
  tutorialPopup = BasePopUp::CreateCentral(this, "popup_tutorial.json", "play_btn",
                                           [this] { TutorialPlayButtonClicked(); }, {.addOnOpen = true});
  if (!tutorialPopup) return;
  // Its sides may come as far out as the top bar's.
  const float sideMargin = visibleSize().width - GetTopBar()->getBeamBox().size.width;
  tutorialPopup->ResizeThePopupDueToLackOfSpace(sideMargin, SharedMembers::getInstance()->popupMargins.y);
  tutorialPopup->setScale(0.9f);
  showLesson(tutorialPopup, kind == kCottonCandyLesson ? kCottonCandy : kFireball);
}

void LionTutorialLevelLayer::OpenTutorialPopup() {
  // Has to come before the lock: without a popup there would be no play button to undo it.
  if (!tutorialPopup) return;
  lockControls();
  tutorialPopup->Open();
}

void LionTutorialLevelLayer::TutorialPlayButtonClicked() {
  // Its button stays live: the script's later steps open this same popup again.
  ReleaseUI();
  unlockControls();
}

void LionTutorialLevelLayer::OpenTutorialPurchasePopup() {
  if (!boostPopup) return;
  boostPopup->DisableCancel();
  const Widget* button = ui::onClick(boostPopup, kPurchaseButton, [this] { PurchaseButtonClicked(); });
  if (!button) return;
  // Opening the shop again would otherwise leave two arrows on it.
  if (purchaseArrow) purchaseArrow->removeFromParent();
  purchaseArrow = createPurchaseArrow(*button);
  boostPopup->GetRoot()->addChild(purchaseArrow, kPurchaseArrowZ);
}

void LionTutorialLevelLayer::PurchaseButtonClicked() {
  // Presses are ignored until the popup is open and has stopped moving.
  if (!boostPopup->IsOpen() || boostPopup->hasRunningActions()) return;
  // Keeps a second press from running the purchase again.
  ui::setTouchEnabled(boostPopup, kPurchaseButton, false);
  BuyBoostClosed();
}

// The text is held by a strong reference, but the spotlight by a weak one. It can be gone by the
// time a delay ends, so it is tested again just before use.
void LionTutorialLevelLayer::SetHintNodes(HighlightLayer* highlight, Node* text) {
  spotlight = highlight;
  hintText = text;
}

void LionTutorialLevelLayer::ShowTutorialDelay(float seconds) {
  // Touches stay off through the delay and the hint's appearance. With a delay of 2 seconds,
  // `ReleaseUI` comes after 2 + 1.5 + 0.4 = 3.9 seconds.
  setTouchEnabled(false);
  runAction(act::sequence(act::delay(seconds), act::call([this] {
                            if (spotlight) spotlight->Show();
                            ShowHLText();
                          })));
}

void LionTutorialLevelLayer::ShowHLText() {
  // No fade will run to release the screen, so it is released here. Otherwise the touches that
  // `ShowTutorialDelay` turned off would stay off.
  if (!hintText) return ReleaseUI();
  setTouchEnabled(false);
  hintText->runAction(act::sequence(act::delay(1.5f), act::show(), act::fadeIn(0.4f),
                                    act::call([this] { ReleaseUI(); }),
                                    act::forever(act::sequence(act::fadeTo(0.7f, 127), act::fadeIn(0.4f)))));
}

void LionTutorialLevelLayer::HideHLText() {
  if (!hintText) return;
  // The pulse would otherwise go on changing the opacity against the fade-out.
  hintText->stopAllActions();
  hintText->runAction(act::fadeOut(0.4f));
}

}  // namespace puzzle
