/*
 * Recounts the bubbles on a board and holds the result against three tallies that the game keeps:
 * the count of each colour, the lists of special bubbles and the number of dolls. One list of
 * bubbles is gathered first and handed to each comparison in turn. The first that disagrees
 * supplies the sentence to return, and the later ones are skipped.
 */
#include "tools/dev/bot/BoardCheck.h"

#include <algorithm>

#include "Classes/gameplay/board/Ball.h"
#include "Classes/gameplay/board/BallRopeManager.h"
#include "Classes/gameplay/board/BoardProtocol.h"
#include "Classes/gameplay/board/DollsBubbleManager.h"
#include "engine/core/Format.h"

using namespace puzzle;
using engine::format;

namespace dev {
namespace {

// Pairs a list that the board maintains with the test a bubble must pass to be in it. Another kind
// of special bubble needs just one more row in the table below.
struct ListRule {
  const char* name;
  const BallList& (BoardProtocol::*list)() const;
  bool (*belongs)(const Ball*);
};

constexpr ListRule kListRules[] = {
    {"ice", &BoardProtocol::GetIceList, [](const Ball* b) { return b->GetIceLevel() > 0; }},
    {"bomb", &BoardProtocol::GetBombList, [](const Ball* b) { return b->GetIsBomb(); }},
    {"water", &BoardProtocol::GetSpreadingList, [](const Ball* b) { return b->GetSpreadingType() != 0; }},
    {"cloud", &BoardProtocol::GetCloudList, [](const Ball* b) { return b->GetIsCloud(); }},
    {"colouring bomb", &BoardProtocol::GetColorBombList,
     [](const Ball* b) { return b->GetIsColoringBomb(); }},
    {"turret", &BoardProtocol::GetTurretList, [](const Ball* b) { return b->GetTurretRadius() != 0; }},
    {"winged", &BoardProtocol::GetGravityList, [](const Ball* b) { return b->GetIsGravity(); }},
};

// A bubble of two colours counts under each: colour 2 with secondary colour 3 adds one to both.
std::string findCensusFlaw(const BoardProtocol& board, const BallList& balls) {
  for (int color = kFirstNormalColor; color <= kCloud; ++color) {
    int count = 0;
    for (const Ball* ball : balls)
      count += (ball->GetColor() == color) + (ball->GetSecondaryColor() == color);
    const int listed = board.GetTotalBubbles(color);
    if (listed != count) return format("the census has %d of colour %d, the board %d", listed, color, count);
  }
  return {};
}

std::string findListFlaw(const BoardProtocol& board, const BallList& balls) {
  for (const ListRule& rule : kListRules) {
    BallList members;
    std::ranges::copy_if(balls, std::back_inserter(members), rule.belongs);
    // The order may differ, but a bubble that is missing, left over or listed twice is a
    // disagreement.
    if (!std::ranges::is_permutation(members, (board.*rule.list)())) {
      return format("the %s list disagrees with the board", rule.name);
    }
  }
  return {};
}

std::string findDollFlaw(const DollsBubbleManager& dolls, const BallList& balls) {
  const auto held = std::ranges::count_if(balls, [&](const Ball* ball) { return dolls.isDoll(ball); });
  if (held == dolls.getAllDolls()) return {};
  return format("%d dolls are to be freed, but bubbles hold %td", dolls.getAllDolls(), held);
}

}  // namespace

std::string findBoardFlaw(BoardProtocol& board) {
  BallList balls = board.GetAllBubbles();
  std::erase_if(balls, [](const Ball* ball) { return ball->IsEmpty(); });
  // The tallies are expected to include the bubbles that dangle from ropes, so these join the copy
  // before anything is counted.
  std::ranges::copy(board.GetRopeManager()->GetDanglingBubbles(), std::back_inserter(balls));

  std::string flaw = findCensusFlaw(board, balls);
  if (flaw.empty()) flaw = findListFlaw(board, balls);
  if (flaw.empty()) flaw = findDollFlaw(*board.GetDollsBubbleManager(), balls);
  return flaw;
}

}  // namespace dev
