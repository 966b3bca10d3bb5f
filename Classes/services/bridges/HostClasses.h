/*
 * Gives the bridges the names of the Java classes they call, written with slashes as JNI expects;
 * a name must change together with its Java class, since a mismatch shows only at run time.
 */
#pragma once

// The Java classes whose static methods make up the host.

inline constexpr const char* NativeActivityClassName = "com/zindle/app/ZindleOriginal";
inline constexpr const char* kAnalyticsClass = "com/zindle/app/Analytics";
inline constexpr const char* kCrossPromotionClass = "com/morvek/crosspromotion/CrossPromotionBridge";
inline constexpr const char* kFacebookClass = "com/zindle/app/Facebook";
inline constexpr const char* kGameCenterClass = "com/zindle/app/GameCenter";
inline constexpr const char* kGooglePlayServicesClass = "com/zindle/app/GooglePlayServices";
inline constexpr const char* kNotificationsClass = "com/zindle/app/Notifications";
inline constexpr const char* kVideoAdsClass = "com/zindle/app/VideoAds";
