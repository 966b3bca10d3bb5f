package com.zindle.app;

final class VideoAds {
  static native void callBackVideoFinished(String placement, boolean skipped);

  static boolean canShow() { return true; }
  static void Show(String placement) {
    Calls.onJavaThread(() -> callBackVideoFinished(placement, placement.equals("skip")));
  }
  static void Hide() { Calls.record(); }
}
