#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

/// A weighted table of gifts, each a text such as "Points 3000".
class GiftsManager {
 public:
  /// The gift gets `weight` + 1 tickets in the draw.
  void AddGift(int weight, const std::string& text);
  /// Empty for an empty table.
  std::string GetRandomGift() const;
  /// Whether a board of `count` bubbles gets a gift: about `count` times in 800.
  bool IsRandomGift(int count) const;

 private:
  std::vector<std::pair<std::string, int>> gifts;
  /// Indices into `gifts`.
  std::vector<std::size_t> drawList;
};
