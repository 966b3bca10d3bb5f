/*
 * Shows rewarded videos through the host and tells the observers how each ended. Show starts
 * waiting before it calls the host, whose answer comes in through postVideoFinished and is passed
 * on by CheckAdStatusChanged.
 */
#include "Classes/services/bridges/VideoAds.h"

#include "Classes/services/PendingAnswer.h"
#include "Classes/services/bridges/HostClasses.h"
#include "Classes/services/online/BubblesClient.h"
#include "engine/host/HostCall.h"

using namespace engine;

namespace {

constexpr HostMethod kCanShow{kVideoAdsClass, "canShow", "()Z"};
constexpr HostMethod kShow{kVideoAdsClass, "Show", "(Ljava/lang/String;)V"};
constexpr HostMethod kHide{kVideoAdsClass, "Hide", "()V"};

/// Whether the video was skipped.
PendingAnswer<bool> showAdChanged("VideoAds.CheckAdStatusChanged");

}  // namespace

VideoAds* VideoAds::getInstance() {
  static auto* shared = new VideoAds;
  return shared;
}

bool VideoAds::canShow() const {
  return BubblesClient::getInstance()->buHasInternetConnection() && kCanShow().asBool();
}

void VideoAds::Show(const std::string& placement) {
  showAdChanged.await([this] { CheckAdStatusChanged(); });
  // If the host was not reached, nobody else would answer, so the video is reported as skipped and
  // no reward falls due.
  if (!kShow(placement).wasReached()) postVideoFinished(true);
}

void VideoAds::Hide() {
  kHide();
}

void VideoAds::postVideoFinished(bool skipped) {
  showAdChanged.post(skipped);
}

void VideoAds::CheckAdStatusChanged() {
  // Tests whether an answer is there, not its value: a fully watched video holds false and must
  // still reach the observers.
  if (const auto isSkiped = showAdChanged.take()) {
    observers.forEach([&](IVideoAdsObserver& observer) { observer.VideoAdCompleted("", *isSkiped); });
  }
}
