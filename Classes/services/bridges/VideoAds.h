#pragma once

#include <string>

#include "Classes/services/ObserverList.h"
#include "Classes/services/bridges/IVideoAdsObserver.h"

/// The bridge to the host's rewarded videos.
class VideoAds {
 public:
  static constexpr const char* kDefaultPlacement = "DefaultRewardedVideo";

  static VideoAds* getInstance();

  bool canShow() const;
  /// Every observer hears of the outcome in a later frame. A video that cannot be shown counts as skipped.
  void Show(const std::string& placement = kDefaultPlacement);
  void Hide();
  /// The host's answer, from any thread.
  static void postVideoFinished(bool skipped);

  /// Observers are not owned, and must remove themselves before they go.
  void AddObserver(IVideoAdsObserver* observer) { observers.add(observer); }
  void RemoveObserver(IVideoAdsObserver* observer) { observers.remove(observer); }

 private:
  VideoAds() = default;

  void CheckAdStatusChanged();

  ObserverList<IVideoAdsObserver> observers;
};
