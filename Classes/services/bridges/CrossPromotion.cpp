/*
 * Asks the host's cross-promotion library for advertisements and update offers, and copies its
 * answers into the game's records. adForUnit and gameResumed read the fields of the returned
 * object and decode picture bytes into sprites. The promoName and unit they store are what
 * adShown, adClicked, openLink and showButtonAd send back, so a record has to be filled before it
 * is reported.
 */
#include "Classes/services/bridges/CrossPromotion.h"

#include "Classes/services/bridges/HostClasses.h"
#include "engine/host/Host.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

constexpr const char* kText = "Ljava/lang/String;";
constexpr const char* kBytes = "[B";
// These names serve again as keys when an answer is read, so a field renamed here must be renamed
// in readAd and adForUnit too. Each picture is a byte array paired with a text that names it in
// the texture cache.
constexpr HostField kAdFields[] = {{"promoName", kText},     {"link", kText},   {"ad", kText},
                                   {"ad_image_arr", kBytes}, {"button", kText}, {"button_image_arr", kBytes}};
constexpr HostField kUpdateFields[] = {{"description", kText}, {"link", kText}, {"force", "Z"}};

constexpr HostMethod kHasAdForUnit{kCrossPromotionClass, "hasAdForUnit", "(Ljava/lang/String;)Z"};
constexpr HostMethod kAdForUnit{kCrossPromotionClass, "adForUnit",
                                "(Ljava/lang/String;Z)Lcom/morvek/crosspromotion/PromotionalAd;", kAdFields};
constexpr HostMethod kGameResumed{kCrossPromotionClass, "gameResumed",
                                  "(Z)Lcom/morvek/crosspromotion/PromotionalAd;", kAdFields};
constexpr HostMethod kOpenLink{kCrossPromotionClass, "openLink", "(Ljava/lang/String;Ljava/lang/String;)V"};
constexpr HostMethod kShowButtonAd{kCrossPromotionClass, "showButtonAd",
                                   "(Ljava/lang/String;Ljava/lang/String;)Z"};
constexpr HostMethod kAdShown{kCrossPromotionClass, "adShown", "(Ljava/lang/String;Ljava/lang/String;)V"};
constexpr HostMethod kAdClicked{kCrossPromotionClass, "adClicked", "(Ljava/lang/String;Ljava/lang/String;)V"};
// The host's method goes by this exact spelling, so it can change only together with the host.
constexpr HostMethod kAdDismissed{kCrossPromotionClass, "adDissmissed", "()V"};
constexpr HostMethod kExtraDelay{kCrossPromotionClass, "extraDelay", "()V"};
constexpr HostMethod kSetAdsEnabled{kCrossPromotionClass, "setPromotionalAdsEnabled", "(Z)V"};
constexpr HostMethod kGetAdsEnabled{kCrossPromotionClass, "getPromotionalAdsEnabled", "()Z"};
constexpr HostMethod kGetVersionUpdateData{kCrossPromotionClass, "getVersionUpdateData",
                                           "()Lcom/morvek/crosspromotion/VersionUpdateData;", kUpdateFields};

/// Null without bytes, or when they do not decode. A texture that is cached under the name wins over the
/// bytes.
Sprite* makePicture(const HostResult& name, const HostResult& bytes) {
  // The bytes of a picture arrive as a string value; without one, no decoding is tried.
  auto image = bytes.isString() ? Image::decode(bytes.asString()) : std::nullopt;
  if (!image) return nullptr;
  return Sprite::createWithTexture(TextureCache::getInstance()->addImage(std::move(*image), name.asString()));
}

// The picture is replaced even when the answer holds no object, so a reused record does not keep
// an earlier one. The name and link do stay as they were in that case.
void readAd(const HostResult& answer, SPromotionalAd& ad) {
  ad.ad = makePicture(answer["ad"], answer["ad_image_arr"]);
  if (!answer.isObject()) return;
  ad.promoName = answer["promoName"].asString();
  ad.link = answer["link"].asString();
}

}  // namespace

CrossPromotion* CrossPromotion::getInstance() {
  static auto* shared = new CrossPromotion;
  return shared;
}

bool CrossPromotion::hasAdForUnit(const std::string& unit) const {
  return kHasAdForUnit(unit).asBool();
}

bool CrossPromotion::adForUnit(const std::string& unit, bool flag, SPromotionalAd& ad) {
  const HostResult answer = kAdForUnit(unit, flag);
  // Returns before the record is touched, so the caller keeps what it had.
  if (!answer.wasReached()) return false;
  readAd(answer, ad);
  ad.button = makePicture(answer["button"], answer["button_image_arr"]);
  // Stored only along with a new promoName, since later reports name an advertisement by the two
  // together.
  if (answer.isObject()) ad.unit = unit;
  return ad.ad != nullptr;
}

// Leaves the button picture alone, so a reused record keeps the one it had. No unit is passed in,
// so the record gets a fixed one for later reports.
bool CrossPromotion::gameResumed(bool flag, SPromotionalAd& ad) {
  const HostResult answer = kGameResumed(flag);
  if (!answer.wasReached()) return false;
  readAd(answer, ad);
  ad.unit = "paused";
  return ad.ad != nullptr;
}

void CrossPromotion::adShown(const SPromotionalAd& ad) {
  kAdShown(ad.promoName, ad.unit);
}

void CrossPromotion::adClicked(const SPromotionalAd& ad) {
  kAdClicked(ad.promoName, ad.unit);
}

void CrossPromotion::openLink(const SPromotionalAd& ad) {
  // The link serves only for the check; the library is given the name and unit instead.
  if (Host::isSafeLink(ad.link)) kOpenLink(ad.promoName, ad.unit);
}

bool CrossPromotion::showButtonAd(const SPromotionalAd& ad) {
  return kShowButtonAd(ad.promoName, ad.unit).asBool();
}

void CrossPromotion::adDissmissed() {
  kAdDismissed();
}

void CrossPromotion::extraDelay() {
  kExtraDelay();
}

void CrossPromotion::setPromotionalAdsEnabled(bool enabled) {
  kSetAdsEnabled(enabled);
}

bool CrossPromotion::getPromotionalAdsEnabled() const {
  return kGetAdsEnabled().asBool();
}

bool CrossPromotion::getVersionUpdateData(SVersionUpdateData& data) const {
  const HostResult answer = kGetVersionUpdateData();
  if (!answer.isObject()) return false;
  // Filled by position, so the order must remain that of the members of SVersionUpdateData.
  data = {answer["description"].asString(), answer["link"].asString(), answer["force"].asBool()};
  return true;
}
