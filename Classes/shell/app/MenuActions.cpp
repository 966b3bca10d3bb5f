/*
 * Shared actions behind menu buttons: the click sound, a pulsing button, the request for a rating
 * and the advertisement for more games. No state is kept here between calls. The advertisement
 * takes two steps: fetchMoreGamesAd asks the library for one, and showMoreGames opens a scene with
 * it.
 */
#include "Classes/shell/app/MenuActions.h"

#include "Classes/gameplay/state/LevelsFactory.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/Sound.h"
#include "Classes/services/bridges/Analytics.h"
#include "Classes/services/bridges/CrossPromotionScene.h"
#include "Classes/services/online/BubblesClient.h"
#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Lookup.h"

using namespace engine;
using puzzle::SharedFiles;

namespace menu_actions {

void playClick() {
  puzzle::playSound(SharedFiles::getInstance()->GetMenuButtonSound());
}

void wirePulsingButton(Node* popup, std::string_view name, std::function<void()> handler) {
  ui::onClick(popup, name, std::move(handler));
  ui::setPulse(popup, name, true);
}

// Sends two events that differ only in their label: at level 12 in session 3 the labels are
// "level_12" and "session_3".
void reportRatingAnswer(const std::string& category, const std::string& action) {
  const int level = puzzle::LevelsFactory::getInstance()->GetCurrentLevel();
  const int session = Settings::getInstance()->getInt("CurrentSession");
  for (const std::string& label : {format("level_%d", level), format("session_%d", session)}) {
    Analytics::getInstance()->trackEvent(category, action, label, 1);
  }
}

void rateFromMenu(const std::string& action) {
  reportRatingAnswer(kRateCategory, action);
  BubblesClient::getInstance()->rateUsClicked();
}

// The library is asked first whether it has an advertisement, and only then to fill `ad`. A no to
// either question gives an empty result, so a half-filled record never reaches the caller.
std::optional<SPromotionalAd> fetchMoreGamesAd(bool flag) {
  CrossPromotion* library = CrossPromotion::getInstance();
  const char* unit = CrossPromotion::kMoreGamesUnit;
  SPromotionalAd ad;
  if (!library->hasAdForUnit(unit) || !library->adForUnit(unit, flag, ad)) return std::nullopt;
  return ad;
}

void showMoreGames(const SPromotionalAd& ad) {
  constexpr Color kTitleColor{240, 0, 0};
  CrossPromotionScene::Open(
      ECPSceneMode::TitlePicture, Sprite::create(SharedFiles::getInstance()->GetMainBackgroundImage()),
      Sprite::create("cross_maingame_x_zmr.png"), ad, "pc_banner_trynewgame.png", kTitleColor);
}

}  // namespace menu_actions
