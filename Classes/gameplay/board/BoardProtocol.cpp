/*
 * Does the bookkeeping around the board's grid: how many bubbles each colour has, which bubble
 * bears which id, and which nodes follow which bubble. The normal colours are counted apart from
 * the others, so that new colours are drawn from them alone. Followers are filed by id and thus
 * outlast a change of bubble object: `movedBubbles` attaches them to the new one, while
 * `explodeBubble` and `fallBubble` let them go. Each follower is also a tracker on its bubble's
 * sprite, and both records have to change together.
 */
#include "Classes/gameplay/board/BoardProtocol.h"

#include <algorithm>

#include "Classes/gameplay/board/Ball.h"
#include "Classes/gameplay/board/BubblesNode.h"
#include "Classes/gameplay/board/DollsBubbleManager.h"
#include "Classes/gameplay/board/TurnBubbleManager.h"
#include "Classes/gameplay/state/Dice.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/levels/RandomLevelInitializer.h"
#include "engine/core/Log.h"

using namespace engine;

namespace puzzle {

BoardProtocol::BoardProtocol() = default;

BoardProtocol::~BoardProtocol() = default;

Ball* BoardProtocol::GetBubbleAtIndex(int row, int col, bool create) {
  // Searches with `find`, because `[]` on the maps would add empty rows and cells just by looking.
  const BubbleGrid& grid = GetBubbles();
  if (const auto cells = grid.find(row); cells != grid.end()) {
    if (const auto cell = cells->second.find(col); cell != cells->second.end()) return cell->second.get();
  }
  return create ? createBallAt(row, col) : nullptr;
}

BallList BoardProtocol::GetAllBubbles() const {
  BallList all;
  for (const auto& [row, cells] : GetBubbles()) {
    for (const auto& [col, ball] : cells) all.push_back(ball.get());
  }
  return all;
}

Vec2 BoardProtocol::GetBallPosAt(int row, int col) {
  const SharedMembers& shared = *SharedMembers::getInstance();
  // Odd rows sit half a bubble to the right. With a width of 40, column 2 of such a row lies 2 *
  // 40 + 20 = 100 to the right of `boardLeftX`.
  const double shift = Cell{row, col}.inOddRow() ? shared.ballWidth / 2 : 0;
  return {static_cast<float>(col * shared.ballWidth + shared.boardLeftX + shift),
          static_cast<float>(shared.boardTopY - row * shared.ballWidth * kRowSpacing)};
}

// The top of the screen is converted into the node's space because the board scrolls. Only the
// upper edge is tested, with a margin of one and a half bubbles; a bubble below the screen still
// counts as in view.
bool BoardProtocol::IsInView(const Ball* ball) const {
  const auto topOnScreen = static_cast<float>(SharedMembers::getInstance()->boardTopY);
  const float top = GetBubblesNode()->convertToNodeSpace({0, topOnScreen}).y;
  return ball->GetPosition().y <= top + 1.5f * ballWidth();
}

int BoardProtocol::GetNewColor() {
  // With no normal colour left the answer is `kEmpty`, which callers must be ready for.
  if (colorCensus.empty()) return kEmpty;
  return pickRandom(colorCensus).first;
}

int BoardProtocol::GetNewColorFromLvl(const RandomLevelInitializer* level) {
  if (level->colors.empty()) return kFirstNormalColor;
  // The level lists its colours from 0, so 0 becomes `kDarkBlue` and 5 becomes `kRed`.
  return kFirstNormalColor + pickRandom(level->colors);
}

// Keeps a colour of which the board still has at least one bubble. An empty ball always draws
// anew, and stays empty if the census has nothing to offer.
void BoardProtocol::replaceExtinctColor(Ball* ball) {
  if (!ball->IsEmpty() && GetTotalBubbles(ball->GetColor()) > 0) return;
  ball->SetColor(GetNewColor());
  ball->updateSprite();
}

int BoardProtocol::GetTotalBubbles(int color) const {
  const auto& census = isNormalColor(color) ? colorCensus : otherCensus;
  // Asking must not create an entry with a count of 0, as `GetNewColor` could then draw that
  // colour.
  const auto entry = census.find(color);
  return entry == census.end() ? 0 : entry->second;
}

void BoardProtocol::AddColor(int color) {
  ++(isNormalColor(color) ? colorCensus : otherCensus)[color];
}

// Undoes one `AddColor` and must be given the same colour, so a bubble that changes colour has to
// be taken out under its old one. At zero the entry is erased, which keeps an extinct colour from
// being drawn again.
void BoardProtocol::DeleteColor(int color) {
  auto& census = isNormalColor(color) ? colorCensus : otherCensus;
  const auto entry = census.find(color);
  if (entry == census.end()) {
    logError("Bug: colour %d is not in the census", color);
  } else if (--entry->second == 0) {
    census.erase(entry);
  }
}

// Keeps each bubble at most once in a list; the result tells whether the list has changed.
bool BoardProtocol::addTo(BallList& list, Ball* ball) {
  if (std::ranges::find(list, ball) != list.end()) return false;
  list.push_back(ball);
  return true;
}

bool BoardProtocol::deleteFrom(BallList& list, Ball* ball) {
  return std::erase(list, ball) > 0;
}

void BoardProtocol::updateUIDForBall(Ball* ball) {
  // The latest bubble wins: one that takes over an id replaces the former holder.
  bubblesById[ball->GetUID()] = ball;
}

Ball* BoardProtocol::getBallFromUID(int uid) const {
  const auto entry = bubblesById.find(uid);
  return entry == bubblesById.end() ? nullptr : entry->second;
}

void BoardProtocol::addFollower(Ball* ball, Node* node, bool removeOnExplode, bool removeOnFall) {
  followers[ball->GetUID()].push_back({node, ball, removeOnExplode, removeOnFall});
  ball->GetSprite()->AddTrackerNode(node);
}

void BoardProtocol::stopFollower(int uid, Node* node) {
  const auto entry = followers.find(uid);
  if (entry == followers.end()) return;
  auto& list = entry->second;
  const auto follower = std::ranges::find(list, node, [](const SFollower& each) { return each.node.get(); });
  if (follower == list.end()) return;
  // Uses the bubble stored with the follower, since that is the one whose sprite holds the
  // tracker.
  follower->ball->GetSprite()->DeleteTrackerNode(node);
  list.erase(follower);
}

// `ball` must already bear the id under which the followers are filed. Each tracker leaves the
// sprite of the bubble recorded so far before it joins the new one, so a node never follows two
// sprites.
void BoardProtocol::movedBubbles(Ball* ball) {
  GetDollsBubbleManager()->BallMoved(ball);
  const auto entry = followers.find(ball->GetUID());
  if (entry == followers.end()) return;
  for (SFollower& follower : entry->second) {
    follower.ball->GetSprite()->DeleteTrackerNode(follower.node.get());
    ball->GetSprite()->AddTrackerNode(follower.node.get());
    follower.ball = ball;
  }
}

void BoardProtocol::explodeBubble(Ball* ball) {
  GetTurnBubbleManager()->BallRemoved(ball);
  GetDollsBubbleManager()->BallRemoved(ball);
  // The flag chosen here decides which nodes vanish. A rope's tie, added with false for exploding
  // and true for falling, stays in the scene after a blast.
  releaseFollowers(ball, &SFollower::removeOnExplode);
}

void BoardProtocol::fallBubble(Ball* ball) {
  releaseFollowers(ball, &SFollower::removeOnFall);
}

void BoardProtocol::releaseFollowers(Ball* ball, bool SFollower::*removeNode) {
  // Taking the entry out of the map first means that nothing set off by removing a node can alter
  // the list during the loop.
  const auto entry = followers.extract(ball->GetUID());
  if (!entry) return;
  for (const SFollower& follower : entry.mapped()) {
    follower.ball->GetSprite()->DeleteTrackerNode(follower.node.get());
    if (follower.*removeNode) follower.node->removeFromParent();
  }
  bubblesById.erase(ball->GetUID());
}

void BoardProtocol::SetCurrentBallCalled() {
  GetTurnBubbleManager()->nextTurn();
}

// Drops the records only: follower nodes stay in the scene and trackers stay on their sprites.
void BoardProtocol::forgetBubbles() {
  for (BallList* list :
       {&iceList, &bombList, &spreadingList, &cloudList, &colorBombList, &turretList, &gravityList}) {
    list->clear();
  }
  initColors();
  otherCensus.clear();
  bubblesById.clear();
  followers.clear();
}

}  // namespace puzzle
