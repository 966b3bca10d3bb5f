#pragma once

class IVideoAdsObserver {
 public:
  /// The reward is due when `skipped` is false. The placement is always empty.
  virtual void VideoAdCompleted(const char* placement, bool skipped) = 0;

 protected:
  ~IVideoAdsObserver() = default;
};
