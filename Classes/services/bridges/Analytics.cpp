/*
 * Passes the user, screens, events and level scores to the host's analytics class, with one host
 * call for each method call. The arguments go through unchanged and in the same order, and no
 * result is read.
 */
#include "Classes/services/bridges/Analytics.h"

#include "Classes/services/bridges/HostClasses.h"
#include "engine/host/HostCall.h"

using namespace engine;

namespace {

// Names and descriptors are plain strings that the C++ compiler cannot compare with the host, so a
// change of a host method's name or argument types has to be repeated here.
constexpr HostMethod kSetUser{kAnalyticsClass, "setUser", "(Ljava/lang/String;)V"};
constexpr HostMethod kTrackScreen{kAnalyticsClass, "trackScreen", "(Ljava/lang/String;)V"};
constexpr HostMethod kTrackEvent{kAnalyticsClass, "trackEvent",
                                 "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"};
// Shares its host name with kTrackEvent; the closing int in the descriptor is what selects this
// overload.
constexpr HostMethod kTrackEventWithValue{kAnalyticsClass, "trackEvent",
                                          "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V"};
constexpr HostMethod kTrackLevel{kAnalyticsClass, "trackEventAppsFlyerLevel", "(II)V"};

}  // namespace

Analytics* Analytics::getInstance() {
  static auto* shared = new Analytics;
  return shared;
}

void Analytics::setUser(const std::string& userId) {
  kSetUser(userId);
}

void Analytics::trackScreen(const std::string& name) {
  kTrackScreen(name);
}

void Analytics::trackEvent(const std::string& category, const std::string& action, const std::string& label) {
  kTrackEvent(category, action, label);
}

void Analytics::trackEvent(const std::string& category, const std::string& action, const std::string& label,
                           int value) {
  kTrackEventWithValue(category, action, label, value);
}

void Analytics::trackEventAppsFlyerLevel(int levelIndex, int score) {
  kTrackLevel(levelIndex, score);
}
