package com.morvek.crosspromotion;

import com.zindle.app.Calls;

final class CrossPromotionBridge {
  static boolean hasAdForUnit(String unit) {
    if (unit.equals("throw")) throw Calls.watch(new IllegalStateException());
    return true;
  }

  static PromotionalAd adForUnit(String unit, boolean flag) { return gameResumed(flag); }
  static PromotionalAd gameResumed(boolean flag) { return flag ? Calls.watch(new PromotionalAd()) : null; }
  static VersionUpdateData getVersionUpdateData() { return Calls.watch(new VersionUpdateData()); }

  static void openLink(String name, String unit) { Calls.record(name, unit); }
  static boolean showButtonAd(String name, String unit) { return Calls.record(name, unit); }
  static void adShown(String name, String unit) { Calls.record(name, unit); }
  static void adClicked(String name, String unit) { Calls.record(name, unit); }
  static void adDissmissed() { Calls.record(); }
  static void extraDelay() { Calls.record(); }
  static void setPromotionalAdsEnabled(boolean enabled) { Calls.record(enabled); }
  static boolean getPromotionalAdsEnabled() { return true; }
}
