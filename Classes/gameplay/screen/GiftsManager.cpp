/*
 * Draws gifts by weight from a list of repeated indices.
 */
#include "Classes/gameplay/screen/GiftsManager.h"

#include <algorithm>

#include "Classes/gameplay/state/Dice.h"

namespace {

constexpr int kBubblesPerGift = 800;

}  // namespace

void GiftsManager::AddGift(int weight, const std::string& text) {
  // Weights 0 and 2 give the tickets 0, 1, 1, 1. The size is read before the gift is added, so it
  // is the gift's index.
  drawList.insert(drawList.end(), weight + 1, gifts.size());
  gifts.emplace_back(text, weight);
}

std::string GiftsManager::GetRandomGift() const {
  if (drawList.empty()) return {};
  return gifts[puzzle::pickRandom(drawList)].first;
}

bool GiftsManager::IsRandomGift(int count) const {
  // The division drops the remainder: 300 bubbles give 800 / 300 = 2, one chance in 2. The minimum
  // of 1 covers counts above 800.
  return count > 0 && puzzle::randomBelow(std::max(kBubblesPerGift / count, 1)) == 0;
}
