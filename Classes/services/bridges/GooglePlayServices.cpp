/*
 * Passes achievements, levels, events and screens on to the host's game services, and brings back
 * the one answer that arrives later, that of the quest check. Most methods are a single call with
 * the enumerations turned into plain numbers. The quest check takes a longer path: checkNewQuests
 * stores the call-back, the host answers through postQuestsLoaded, and CheckQuestsChanged hands
 * the answer to the call-back. The only thing kept between runs is the flag of the first
 * connection.
 */
#include "Classes/services/bridges/GooglePlayServices.h"

#include "Classes/services/PendingAnswer.h"
#include "Classes/services/bridges/HostClasses.h"
#include "engine/host/HostCall.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace {

constexpr HostMethod kConnect{kGooglePlayServicesClass, "connect", "()V"};
constexpr HostMethod kSubmitAchievement{kGooglePlayServicesClass, "submitAchievement", "(I)V"};
constexpr HostMethod kSubmitProgress{kGooglePlayServicesClass, "submitAchieveProgress", "(II)V"};
constexpr HostMethod kSubmitLevel{kGooglePlayServicesClass, "submitLvl", "(I)V"};
constexpr HostMethod kSubmitEvent{kGooglePlayServicesClass, "submitEvent", "(II)V"};
constexpr HostMethod kShowAchievements{kGooglePlayServicesClass, "showAchievements", "()V"};
constexpr HostMethod kShowLeaderBoard{kGooglePlayServicesClass, "showLeaderBoard", "()V"};
constexpr HostMethod kShowQuests{kGooglePlayServicesClass, "showQuests", "()V"};
constexpr HostMethod kCheckQuests{kGooglePlayServicesClass, "checkQuests", "()V"};
constexpr HostMethod kGetPrizeCount{kGooglePlayServicesClass, "getPrizeCount", "()I"};

constexpr const char* kFirstConnectKey = "IsFirstGoogleConnect";

/// Whether the quests were loaded.
PendingAnswer<bool> questsChanged("GooglePlayServices.CheckQuestsChanged");

}  // namespace

GooglePlayServices* GooglePlayServices::getInstance() {
  static auto* shared = new GooglePlayServices;
  return shared;
}

void GooglePlayServices::connnect() {
  Settings* settings = Settings::getInstance();
  // A missing setting reads as true, which is what makes the first call the one that connects.
  if (!settings->getBool(kFirstConnectKey, true)) return;
  // Cleared before the call and whatever comes of it, so a connection that fails is not tried
  // again by this method either.
  settings->setBool(kFirstConnectKey, false);
  kConnect();
}

// The number is the one from the achievement list: REACH_1500 is submitted as 15.
void GooglePlayServices::publishAchievement(EAchievementType type) {
  kSubmitAchievement(static_cast<int>(type));
}

void GooglePlayServices::publishIncreamentAchievement(EAchievementType type, int steps) {
  kSubmitProgress(static_cast<int>(type), steps);
}

void GooglePlayServices::submitLevelForLeaderboard(int level) {
  kSubmitLevel(level);
}

void GooglePlayServices::publishEvent(EGoogleEventType type, int value) {
  kSubmitEvent(static_cast<int>(type), value);
}

void GooglePlayServices::showAchievements() {
  kShowAchievements();
}

void GooglePlayServices::showLeaderBoard() {
  kShowLeaderBoard();
}

void GooglePlayServices::showQuests() {
  kShowQuests();
}

void GooglePlayServices::checkNewQuests(std::function<void(bool)> callback) {
  questsCallback = std::move(callback);
  // The call-back and the wait are set up before the host is asked, so even an answer that comes
  // at once finds them ready.
  questsChanged.await([this] { CheckQuestsChanged(); });
  // A call that did not reach the host will get no answer from it, so failure is posted here and
  // the caller still hears back.
  if (!kCheckQuests().wasReached()) postQuestsLoaded(false);
}

void GooglePlayServices::postQuestsLoaded(bool succeeded) {
  questsChanged.post(succeeded);
}

int GooglePlayServices::getCompetedQuestsPrize() const {
  return kGetPrizeCount().asInt();
}

void GooglePlayServices::CheckQuestsChanged() {
  const auto questsSucceded = questsChanged.take();
  // The first test asks whether an answer is there, not whether it is true. The call-back is moved
  // out of the member before it runs, so it is called once, and a new check started from inside it
  // keeps its own call-back.
  if (questsSucceded && questsCallback) std::exchange(questsCallback, nullptr)(*questsSucceded);
}
