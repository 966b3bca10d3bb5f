/*
 * Gives levels their default board preparation, which blanks the bubbles, and the lists of boosts
 * on offer.
 */
#include "Classes/levels/LevelInitializer.h"

#include "Classes/gameplay/board/Ball.h"
#include "Classes/gameplay/board/BoardProtocol.h"

using namespace puzzle;

namespace {

constexpr int kFirstLevelWithMagic = 11;
constexpr int kFirstLevelWithMulticolor = 17;

}  // namespace

void LevelInitializer::SetLevel(BoardProtocol* board) {
  SetArrayToZeros(board);
}

void LevelInitializer::SetArrayToZeros(BoardProtocol* board) {
  // Ice and shield are not among the properties reset here, so they keep their values.
  for (Ball* ball : board->GetAllBubbles()) {
    ball->SetColor(kEmpty);
    ball->SetSecondaryColor(kEmpty);
    ball->SetIsSlime(false);
    ball->SetIsBomb(false);
    ball->SetSpreadingType(Ball::kNotSpreading);
    ball->SetIsSnow(false);
    ball->SetIsCandy(false);
    ball->SetIsHint(false);
  }
}

std::vector<BoostTypes> LevelInitializer::GetActiveBoosts() {
  return {BoostTypes::Fireball, BoostTypes::Bomb};
}

std::vector<BoostTypes> LevelInitializer::GetActivePreBoosts(int level) {
  std::vector<BoostTypes> kinds;
  // The tests add up: no boosts up to level 10, Magic from 11, and both from 17.
  if (level >= kFirstLevelWithMagic) kinds.push_back(BoostTypes::Magic);
  if (level >= kFirstLevelWithMulticolor) kinds.push_back(BoostTypes::PreLevelMulticolor);
  return kinds;
}
