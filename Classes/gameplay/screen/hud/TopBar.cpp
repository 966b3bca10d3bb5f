/*
 * Lays out the beam at the top of the level screen and keeps its score bar, stars and doll counter
 * up to date. Construction measures the beam first and then the bar, whose box `barGauge` places
 * the stars, the score's hole and the counter. `startLevel` takes in the level's star scores,
 * which fix both where the stars stand and how far a score fills the bar. After that `showScore`,
 * `lightStars` and `showDollsFreed` each change their own part, so filling the bar does not light
 * a star by itself.
 */
#include "Classes/gameplay/screen/hud/TopBar.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "engine/render/ProgressBar.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteActions.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/TextLabel.h"

using namespace engine;

namespace puzzle {
namespace {

/// The third star stands short of the bar's end, so that a better score still shows.
constexpr float kThirdStarShare = 0.8f;
// A run over the whole bar takes 3 seconds.
constexpr float kSecondsPerPercent = 0.03f;
/// Of the score's hole. The score font's digits stand above the middle of their line, so that a label a
/// little below the hole's middle shows them in it.
constexpr Vec2 kScorePlace{0.5f, 0.45f};

Label* createCounterDigits() {
  auto* label = BitmapLabel::create("0", "title_font-export.fnt");
  label->scaleToHeight(0.75f * ballWidth());
  return label;
}

}  // namespace

// The order matters: the bar is centred on the beam, and the hole and the counter are placed by
// `barGauge`, which `createScoreBar` fills in.
TopBar::TopBar(Label* scoreLabel) {
  createBeam();
  createScoreBar();
  createScoreHole(scoreLabel);
  createDollCounter();
}

void TopBar::createBeam() {
  upperBar = Sprite::create("upper_body.png");
  upperBar->stretchTo({visibleSize().width, 1.5f * ballWidth()});
  upperBar->setAnchorPoint({1, 1});
  upperBar->setPosition(visibleSize().at(1, 1));
  addChild(upperBar);
}

void TopBar::createScoreBar() {
  const auto* files = SharedFiles::getInstance();
  scoreBar = ProgressBar::create(Sprite::create(files->GetFullBarImage()));
  scoreBar->scaleToWidth(visibleSize().width / 3);
  scoreBar->setPosition(getBeamBox().center());
  // Kept from here on as the measure for everything placed on or beside the bar. `addBarPiece`
  // reads it, so it must be set before the first piece is added.
  barGauge = scoreBar->getBoundingBox();

  // Added before the bar itself, so that the filled part is drawn over the empty one.
  addBarPiece(files->GetEmptyBarImage());
  addChild(scoreBar);
  // Where two stars overlap, the lower one lies on top.
  const std::array images{files->GetStar1BarImage(), files->GetStar2BarImage(), files->GetStar3BarImage()};
  for (int i = StarScores::kMaxStars - 1; i >= 0; --i) {
    starMarkers[i].empty = addBarPiece(images[i]);
    starMarkers[i].full = addBarPiece("star_bar_full.png");
  }
}

Sprite* TopBar::addBarPiece(const char* image) {
  auto* piece = Sprite::create(image);
  piece->setScale(scoreBar->getScale());
  piece->setPosition(barGauge.center());
  addChild(piece);
  return piece;
}

// The label becomes a child of the hole and is laid out in the units of the unscaled picture; the
// stretch at the end then carries it along. Its dimensions are in its own units, hence the
// division by its scale: for a hole 200 wide and a scale of 0.5, the text gets 0.74 * 200 / 0.5 =
// 296.
void TopBar::createScoreHole(Label* scoreLabel) {
  auto* scoreHole = Sprite::create("score_hole.png");
  const Size hole = scoreHole->getContentSize();
  scoreLabel->setAnchorPoint({0.5f, 0.5f});
  scoreLabel->scaleToHeight(0.25f * hole.height);
  scoreLabel->setPosition(hole.at(kScorePlace.x, kScorePlace.y));
  // From five digits on, a score is wider than the hole.
  scoreLabel->setDimensions(
      {0.74f * hole.width / scoreLabel->getScale(), scoreLabel->getContentSize().height});
  scoreLabel->setAlignment(TextAlign::Center, VerticalAlign::Center);
  scoreLabel->setShrinkToFit(true);
  scoreHole->addChild(scoreLabel);

  const Rect beam = getBeamBox();
  scoreHole->stretchTo({0.18f * beam.size.width, 1.1f * barGauge.size.height});
  scoreHole->setPosition(0.25f * beam.maxX(), beam.center().y);
  addChild(scoreHole);
}

// Goes from left to right, since each label takes its place from the one before it.
void TopBar::createDollCounter() {
  const float w = ballWidth();
  targetIcon = Sprite::create("key.png");
  targetIcon->scaleToHeight(0.65f * w);
  targetIcon->setPosition(barGauge.maxX() + 0.25f * w + 20 * scoreBar->getScale(), barGauge.center().y);
  addChild(targetIcon);

  const auto rightOf = [](const Node* node, float widths) {
    return node->getPositionX() + widths * node->getBoundingBox().size.width;
  };
  // Anchored at its right edge, so that a count of more digits grows to the left, away from the
  // slash. The target is anchored at its left edge and grows the other way.
  dollsFreedLabel = addCounterLabel(createCounterDigits(), 1, rightOf(targetIcon, 1.85f));
  Label* dollsSlashLabel = TextLabel::create("/", SharedFiles::getInstance()->GetHowToPlayFont(), 0.5f * w);
  dollsSlashLabel->setScale(1.5f);
  addCounterLabel(dollsSlashLabel, 0, rightOf(dollsFreedLabel, 0.2f));
  dollsTargetLabel = addCounterLabel(createCounterDigits(), 0, rightOf(dollsSlashLabel, 1.25f));
}

Label* TopBar::addCounterLabel(Label* label, float anchorX, float x) {
  label->setAnchorPoint({anchorX, 0.5f});
  label->setPosition(x, barGauge.center().y);
  addChild(label);
  return label;
}

// The new star scores must be in place before `getStarPosition` is asked. A run left over from the
// last level is stopped first, or it would go on to fill the emptied bar.
void TopBar::startLevel(const LevelInitializer& level) {
  starScores = StarScores(level);
  scoreBar->stopAllActions();
  scoreBar->setPercentage(0);
  for (int star = 1; star <= StarScores::kMaxStars; ++star) {
    const StarMarker& marker = starMarkers[star - 1];
    marker.empty->setPosition(getStarPosition(star));
    marker.full->setPosition(getStarPosition(star));
    marker.full->setVisible(false);
  }
  showDollsFreed(0);
  dollsTargetLabel->setString(std::to_string(level.target));
}

// With the third star at 1000, a score of 500 gives 0.4, 1000 gives 0.8 and 1250 reaches the end.
// Without a score for the third star, a score above 0 fills the bar.
float TopBar::barShareOf(int score) const {
  const int thirdStar = starScores.scoreOf(StarScores::kMaxStars);
  if (thirdStar <= 0) return score > 0 ? 1 : 0;
  return kThirdStarShare * static_cast<float>(score) / static_cast<float>(thirdStar);
}

void TopBar::showScore(int total) {
  const float percentage = std::min(100 * barShareOf(total), 100.0f);
  const float distance = std::abs(percentage - scoreBar->getPercentage());
  scoreBar->stopAllActions();
  scoreBar->runAction(act::progressTo(distance * kSecondsPerPercent, percentage));
}

// Does not put out stars beyond `star`; `startLevel` does that.
void TopBar::lightStars(int star) {
  for (const StarMarker& marker : starMarkers | std::views::take(star)) marker.full->setVisible(true);
}

// The visibility of the full pictures is the record of what is lit; there is no separate count.
int TopBar::getLitStarCount() const {
  return static_cast<int>(
      std::ranges::count_if(starMarkers, [](const StarMarker& marker) { return marker.full->isVisible(); }));
}

void TopBar::showDollsFreed(int count) {
  dollsFreedLabel->setString(std::to_string(count));
}

Rect TopBar::getBeamBox() const {
  return upperBar->getBoundingBox();
}

// With the third star at 1000, a star at 250 stands at 0.2 of the bar's width. Without a score for
// the third star, they share the place at 0.8.
Vec2 TopBar::getStarPosition(int star) const {
  const bool hasScale = starScores.scoreOf(StarScores::kMaxStars) > 0;
  const float share = hasScale ? barShareOf(starScores.scoreOf(star)) : kThirdStarShare;
  return barGauge.origin + barGauge.size.at(share, 0.5f);
}

// In world space, unlike `getStarPosition`, which answers in the space of this node.
Vec2 TopBar::getTargetPosition() const {
  return targetIcon->getWorldBoundingBox().center();
}

}  // namespace puzzle
