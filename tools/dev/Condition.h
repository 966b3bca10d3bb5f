#pragma once

#include <string>
#include <vector>

namespace dev {

/// A claim about one member of the game's state, as `expect` and `until` take it:
///
///     screen map          popups none          popups win_game rate_us
///     coins > 30          moves < 5            buttons has go_btn          buttons lacks x_btn
class Condition {
 public:
  /// Takes at least two words. Throws std::runtime_error when the first is no member of the state.
  explicit Condition(const std::vector<std::string>& words);

  bool holds() const;
  std::string describeActual() const;

 private:
  /// The member as words: one for a plain value, any number for a list.
  std::vector<std::string> readActual() const;

  std::string member_;
  std::vector<std::string> claim_;
};

}  // namespace dev
