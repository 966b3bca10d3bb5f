#pragma once

#include <functional>

/// The bridge to the host's advertisements. The game shows no banner, and no advertisement between screens.
class AdmobHelper {
 public:
  static AdmobHelper* getInstance();

  int getBannerHeight() const { return 0; }
  void showAds() {}
  void removeAds() {}

  /// The place of an advertisement between two screens: runs `continuation` at once.
  void showFullScreenAdPopup(const std::function<void()>& continuation);
  void loadFullScreenAdPopup();
  /// Really shows one, and runs `continuation` once it is closed or could not be shown. A second call while
  /// one is open replaces the continuation.
  void showInterstitial(std::function<void()> continuation);
  /// The host's answer, from any thread.
  static void postAdFinished();

  void rateUsClicked();
  void moreGamesClicked();
  void hideAd();

 private:
  AdmobHelper() = default;

  void CheckAdStatusFinished();

  std::function<void()> m_callback;
};
