/*
 * Shows popups of the level screen by calling the screen's own methods, without playing up to
 * them. Most entries come from a table of names and openers: each enters level 1, lets it run for
 * two seconds, opens the popup and waits one more. The win bonus has no such opener, so a bot
 * plays the level first.
 */
#include "tools/dev/LevelPopupExhibits.h"

#include "Classes/gameplay/screen/LevelScreenOrder.h"
#include "Classes/gameplay/screen/LionTutorialLevelLayer.h"
#include "Classes/gameplay/screen/popups/RewardPopups.h"
#include "Classes/shell/popups/BasePopUp.h"
#include "tools/dev/Inspect.h"
#include "tools/dev/Session.h"
#include "tools/dev/bot/Bot.h"

using namespace puzzle;

namespace dev {
namespace {

using Screen = LionTutorialLevelLayer;

void showGift(Screen& screen, BoostTypes kind) {
  BasePopUp* surprise = createSurprisePopup(&screen);
  // Filled before it joins the screen, so that it flies in with the gift already set.
  showBoostGift(surprise, kind);
  screen.addChild(surprise, kPopupZ);
  flyThrough(surprise, [] {});
}

void showLesson(Screen& screen, int kind) {
  screen.CreateTutorialPopup(kind);
  screen.SetTutorialState(ETutorialState::kComboLesson);
}

void showHowToWithMascot(Screen& screen) {
  screen.ShowHowTo();
  screen.SetInfoAnimLayout("how_to_play");
  screen.InfoAnim();
}

void showWinBonus(Session& session) {
  const ArcadeBubblesMode* rules = session.enterLevel(1)->GetArcadeMode();
  Bot bot(session);
  // Goes on until the level is over or waitUntil gives up; the second canShoot tells a turn to
  // play from a game that has ended.
  while (session.waitUntil([rules] { return canShoot() || rules->IsGameOver(); }) && canShoot())
    bot.takeBestShot();
  session.wait(3.6f);
}

constexpr std::pair<const char*, void (*)(Screen&)> kPopups[]{
    {"gift-points", [](Screen& s) { s.FoundGift(); }},
    {"gift-bomb", [](Screen& s) { showGift(s, BoostTypes::Bomb); }},
    {"gift-magic", [](Screen& s) { showGift(s, BoostTypes::Magic); }},
    {"boost-unlocked", [](Screen& s) { s.OpenBoostUnlockPopupInLevel(BoostTypes::Fireball, {}); }},
    {"level-options", [](Screen& s) { s.OptionsMenu(); }},
    {"level-how-to", [](Screen& s) { s.ShowHowTo(); }},
    {"level-how-to-mascot", showHowToWithMascot},
    {"lesson-bomb", [](Screen& s) { showLesson(s, Screen::kCottonCandyLesson); }},
    {"lesson-fireball", [](Screen& s) { showLesson(s, Screen::kFireballLesson); }},
};

}  // namespace

void addLevelPopupExhibits(Exhibits& exhibits) {
  for (const auto& [name, open] : kPopups) {
    exhibits[name] = [open = open](Session& session) {
      // The cast is unchecked, so the level entered here must open a LionTutorialLevelLayer.
      auto* screen = static_cast<Screen*>(session.enterLevel(1));
      session.wait(2);
      open(*screen);
      session.wait(1);
    };
  }
  exhibits["win-bonus"] = showWinBonus;
}

}  // namespace dev
