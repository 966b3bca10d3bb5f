/*
 * Shows how a level ended: the score, the stars, the gift coins, the friends' scores and the
 * buttons for what comes next. `create` reads the layout and wires the buttons once, and `fill`
 * then sets everything that depends on a result, so one popup can serve many results. `fill` must
 * therefore undo what the previous result left behind, such as a moved replay button or lit stars.
 * A win brings the stars in one after another; a loss just shows the score.
 */
#include "Classes/gameplay/screen/popups/ResultPopup.h"

#include <algorithm>

#include "Classes/effects/particles/new_star_spark.h"
#include "Classes/gameplay/screen/popups/FriendsScores.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/ui/Lookup.h"

using namespace engine;

namespace puzzle {
namespace {

struct StarWidgets {
  const char* full;
  const char* empty;
  float delay;
};

// In star order, so star n is at index n - 1. The delays lie 0.4 seconds apart and
// `ShowAnimEndLevelScore` gives each star 0.3 to come in, so one has arrived before the next sets
// out.
constexpr StarWidgets kStars[]{{"star_full_left", "star_empty_left", 0.1f},
                               {"star_full_center", "star_empty_center", 0.5f},
                               {"star_full_right", "star_empty_right", 0.9f}};

constexpr int kSparksZ = 100;

// The sparks are children of the star's widget, which is how `clearStars` gets rid of those still
// flying.
void celebrate(Node* widget, int star) {
  playSound(SharedFiles::getInstance()->GetStarSound(star));
  ParticleSystem* sparks = new_star_spark::createGenerated();
  sparks->setAutoRemoveOnFinish(true);
  sparks->design().count = 10;
  sparks->design().life.mean *= 3;
  sparks->setScale(5);
  sparks->setPosition(widget->getContentSize().center());
  widget->addChild(sparks, kSparksZ);
}

}  // namespace

ResultPopup* ResultPopup::create(Node* screen, const Handlers& handlers) {
  auto* popup = makeAutoreleased<ResultPopup>();
  if (!popup->Create(screen, "win_game.json", PopupDirection::NoAnimate, "x_btn", handlers.closed,
                     {.addOnOpen = true})) {
    return nullptr;
  }
  popup->setUp(handlers);
  return popup;
}

void ResultPopup::setUp(const Handlers& handlers) {
  const Size margins = visibleSize() * 0.15f;
  ResizeThePopupDueToLackOfSpace(margins.width, margins.height);
  setTag(kLevelResultTag);
  if (Widget* replayButton = ui::onClick(this, "replay_btn", handlers.replay)) {
    // Remembered before `fill` can move the button, so that `placeButtons` can start from the
    // layout's own place each time.
    replayButtonHome = replayButton->getPosition();
  }
  ui::onClick(this, "next_btn", handlers.next);
  ui::onClick(this, "x_btn", handlers.close);
  ui::onClick(this, "connect_btn", handlers.logIn);
  ui::setPulse(this, "connect_btn", true);
  ui::setAvailable(this, "share_btn", false);

  // The popup is passed in because the connect and me buttons belong to its layout, not to the
  // panel. If the layout has no panel, the scores hang from the root.
  friends = makeAutoreleased<FriendsScores>(this);
  Widget* panel = getChildByName("friends_panel");
  (panel ? panel : GetRoot())->addChild(friends, 4);
}

// The star scores and the final score are stored first because the star animation reads them. The
// old stars are cleared before it starts, since clearing stops the actions of the full ones and
// hides them.
void ResultPopup::fill(const Result& result) {
  starScores = result.starScores;
  finalScore = result.score;
  displayedScore = 0;
  ui::setNumber(this, "level_font", result.level);
  ui::setVisible(this, "levelcomplete_txt", result.won);
  ui::setVisible(this, "lost_txt", !result.won);
  ui::setNumber(this, "coins_font", result.giftCoins);
  ui::setVisible(this, "coins_font", result.giftCoins > 0);
  ui::setVisible(this, "earn_pannel", result.giftCoins > 0);
  placeButtons(result);
  clearStars();
  result.won ? ShowAnimEndLevelScore() : showScore(finalScore);
}

// After a win the replay button is at home. After a loss it moves one button's width to the right
// if the level had been passed before, so from 200 to 280 for a width of 80, and otherwise to the
// middle of its parent.
void ResultPopup::placeButtons(const Result& result) {
  ui::setAvailable(this, "next_btn", result.won && result.hasNextLevel);
  Widget* replayButton = getChildByName("replay_btn");
  if (!replayButton) return;
  replayButton->setPosition(replayButtonHome);
  if (result.won) return;
  replayButton->setPositionX(result.passedBefore ? replayButtonHome.x + replayButton->getContentSize().width
                                                 : replayButton->getParent()->getContentSize().width / 2);
}

void ResultPopup::clearStars() {
  for (const StarWidgets& star : kStars) {
    Widget* full = getChildByName(star.full);
    Widget* empty = getChildByName(star.empty);
    if (!full || !empty) continue;
    empty->setScale(full->getScale());
    empty->setVisible(true);
    // What the previous result's star had still to do waited while the popup was closed.
    full->stopAllActions();
    full->removeAllChildren();
    full->setVisible(false);
  }
}

void ResultPopup::ShowAnimEndLevelScore() {
  showScore(finalScore);
  for (int star = 1; star <= starScores.starsFor(finalScore); ++star) {
    showStar(star, kStars[star - 1].delay, 0.3f);
  }
}

// The full star is made visible at once but with no opacity, so it stays unseen until `delay` is
// over. The sound and the sparks come when it has fully arrived.
void ResultPopup::showStar(int star, float delay, float duration) {
  Widget* full = getChildByName(kStars[star - 1].full);
  if (!full) return;
  full->setVisible(true);
  full->setOpacity(0);
  full->runAction(act::sequence(act::delay(delay),
                                act::spawn(act::fadeIn(duration), act::scaleTo(duration, 1)),
                                act::call([full, star] { celebrate(full, star); })));
}

void ResultPopup::showScore(int score) {
  ui::setNumber(this, "score_font", score);
}

void ResultPopup::updateEndLevelScore() {
  // Ends the count, with its sound, when the popup is no longer open or the final score is
  // reached.
  if (!IsOpen() || displayedScore >= finalScore) {
    Audio::getInstance()->stopEffect(countUpSoundId);
    unschedule(kCountUpTimer);
    return;
  }
  const int before = displayedScore;
  // Goes faster beyond the third star's score. The last step is cut short to land exactly: from
  // 900 towards 1000 it adds 100, not 150.
  const int step = before > starScores.scoreOf(StarScores::kMaxStars) ? 350 : 150;
  displayedScore = std::min(before + step, finalScore);
  showScore(displayedScore);
  if (starScores.starCrossed(before, displayedScore)) showStar(starScores.starsFor(before) + 1, 0, 0.1f);
}

void ResultPopup::StopEndLevelScore() {
  Audio::getInstance()->stopEffect(countUpSoundId);
  // With both scores equal, a further `updateEndLevelScore` takes its early exit and ends the
  // timer, so the count does not start over.
  displayedScore = finalScore;
  showScore(finalScore);
  // Puts the earned stars straight into their final state, full ones shown and empty ones hidden,
  // without sound or sparks.
  for (int i = 0; i < starScores.starsFor(finalScore); ++i) {
    ui::setVisible(this, kStars[i].full, true);
    ui::setVisible(this, kStars[i].empty, false);
  }
}

}  // namespace puzzle
