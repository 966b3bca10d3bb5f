#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Classes/services/bridges/CrossPromotion.h"

namespace engine {
class Node;
}

/// What the buttons of the welcome screen and of the level map have in common.
namespace menu_actions {

/// The menu-button sound, if sound is on.
void playClick();
/// Switches a layout button's touch and pulse on, and has a click run `handler`.
void wirePulsingButton(engine::Node* popup, std::string_view name, std::function<void()> handler);

/// The analytics category of the rate buttons of the menus.
inline constexpr const char* kRateCategory = "Rate Us In Menu";

/// Tells analytics of an answer to a request for a rating, once by level and once by session.
void reportRatingAnswer(const std::string& category, const std::string& action);
/// Sends the player to the store's rating page, and tells analytics from which button: `action`.
void rateFromMenu(const std::string& action);

/// Nothing when the library has none. `flag` is the library's to interpret.
std::optional<SPromotionalAd> fetchMoreGamesAd(bool flag);
void showMoreGames(const SPromotionalAd& ad);

}  // namespace menu_actions
