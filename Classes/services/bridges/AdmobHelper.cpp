/*
 * Forwards advertisement, rating and more-games requests to the host, and brings the end of an
 * interstitial back to the game. showInterstitial stores the continuation and starts a poll;
 * postAdFinished posts the answer, which CheckAdStatusFinished takes on the game thread.
 */
#include "Classes/services/bridges/AdmobHelper.h"

#include <variant>

#include "Classes/services/PendingAnswer.h"
#include "Classes/services/bridges/HostClasses.h"
#include "engine/host/HostCall.h"

using namespace engine;

namespace {

constexpr HostMethod kLoadAd{NativeActivityClassName, "loadFullScreenAdPopup", "()V"};
constexpr HostMethod kShowAd{NativeActivityClassName, "showFullScreenAdPopup", "()V"};
constexpr HostMethod kHideAd{NativeActivityClassName, "hideAdPopup", "()V"};
constexpr HostMethod kRateUs{NativeActivityClassName, "rateUsClicked", "()V"};
constexpr HostMethod kMoreGames{NativeActivityClassName, "moreGamesClicked", "()V"};

PendingAnswer<std::monostate> adChanged("AdmobHelper.CheckAdStatusFinished");

}  // namespace

AdmobHelper* AdmobHelper::getInstance() {
  static auto* shared = new AdmobHelper;
  return shared;
}

void AdmobHelper::showFullScreenAdPopup(const std::function<void()>& continuation) {
  if (continuation) continuation();
}

void AdmobHelper::loadFullScreenAdPopup() {
  kLoadAd();
}

void AdmobHelper::showInterstitial(std::function<void()> continuation) {
  m_callback = std::move(continuation);
  // The wait must begin before the host is called, since await drops an answer that came while
  // nobody waited.
  adChanged.await([this] { CheckAdStatusFinished(); });
  // When the host is not reached no answer would come, so one is posted here and a later poll runs
  // the continuation.
  if (!kShowAd().wasReached()) postAdFinished();
}

void AdmobHelper::postAdFinished() {
  adChanged.post({});
}

void AdmobHelper::rateUsClicked() {
  kRateUs();
}

void AdmobHelper::moreGamesClicked() {
  kMoreGames();
}

void AdmobHelper::hideAd() {
  kHideAd();
}

void AdmobHelper::CheckAdStatusFinished() {
  // The member is emptied before the call, so a continuation that opens another interstitial does
  // not lose the callback it sets.
  if (adChanged.take() && m_callback) std::exchange(m_callback, nullptr)();
}
