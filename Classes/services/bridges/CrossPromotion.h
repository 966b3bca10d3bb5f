#pragma once

#include <string>

#include "engine/core/RefPtr.h"

namespace engine {
class Sprite;
}

/// An advertisement for another app. A sprite is null when there is no such picture.
struct SPromotionalAd {
  std::string promoName;
  std::string unit;
  std::string link;
  engine::RefPtr<engine::Sprite> ad;
  engine::RefPtr<engine::Sprite> button;
};

struct SVersionUpdateData {
  std::string description;
  /// From outside: open it with `Host::openLink` only.
  std::string link;
  bool force = false;
};

/// The bridge to the host's cross-promotion library. A unit is a named place for an advertisement. When the
/// library cannot be reached every question answers false and the records stay as they were.
class CrossPromotion {
 public:
  static constexpr const char* kMoreGamesUnit = "moregames";

  static CrossPromotion* getInstance();

  bool hasAdForUnit(const std::string& unit) const;
  /// These two fill the record and return whether it has a picture. `flag` is the library's to interpret.
  bool adForUnit(const std::string& unit, bool flag, SPromotionalAd& ad);
  bool gameResumed(bool flag, SPromotionalAd& ad);

  void adShown(const SPromotionalAd& ad);
  void adClicked(const SPromotionalAd& ad);
  /// Has the library open the advertisement's link, unless it is neither a web nor a store link.
  void openLink(const SPromotionalAd& ad);
  bool showButtonAd(const SPromotionalAd& ad);
  void adDissmissed();

  void extraDelay();
  void setPromotionalAdsEnabled(bool enabled);
  bool getPromotionalAdsEnabled() const;

  /// Returns whether an update of the app is on offer.
  bool getVersionUpdateData(SVersionUpdateData& data) const;

 private:
  CrossPromotion() = default;
};
