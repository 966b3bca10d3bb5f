/*
 * Turns game happenings into named analytics events and passes them to the host as a name and a
 * JSON text. Each public method only gathers the parameters of its own event; they all end in
 * send, the shares by way of sendShare. There the parameters common to all events are added from
 * SharedMembers and LevelsFactory, and the dictionary is printed as JSON. The event and parameter
 * names are part of what is reported, so renaming one splits its data from what was collected
 * before.
 */
#include "Classes/services/bridges/FireBase.h"

#include "Classes/gameplay/state/LevelsFactory.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/services/bridges/HostClasses.h"
#include "Classes/services/online/JsonConverter.h"
#include "engine/core/Format.h"
#include "engine/host/HostCall.h"

using namespace engine;
using puzzle::LevelsFactory;
using puzzle::SharedMembers;

namespace {

// The signature stands for two Java strings and no result. It must match the static Java method
// exactly, or the lookup finds nothing.
constexpr HostMethod kFirebaseEvent{kAnalyticsClass, "firebaseEvent",
                                    "(Ljava/lang/String;Ljava/lang/String;)V"};

/// The event plan has a level for each mode of play; only the map's exists.
Dictionary withLevel(int level, Dictionary parameters = {}) {
  parameters.insert({{"level", level}, {"blitz_level", 0}, {"holiday_level", 0}});
  return parameters;
}

// Describes a purchase paid in coins. Outside a level the level is sent as 0, since the factory's
// current level would then say nothing about where the purchase was made. An item bought for 50
// coins from the map gives level 0 and total_cost 50.
Dictionary purchaseOf(const std::string& item, int cost) {
  const int level =
      SharedMembers::getInstance()->inLevel ? LevelsFactory::getInstance()->GetCurrentLevel() : 0;
  return withLevel(level, {{"virtual_currency_name", "coins"}, {"item_id", item}, {"total_cost", cost}});
}

}  // namespace

FireBase* FireBase::getInstance() {
  static auto* shared = new FireBase;
  return shared;
}

// The JSON is parsed into a dictionary first, because send has to add its own members before the
// whole is printed again.
void FireBase::FirebaseEvent(const std::string& name, const std::string& parametersJson) {
  send(name, JsonConverter::sharedConverter()->dictionaryFrom(parametersJson).asDictionary());
}

void FireBase::send_empty_event(const std::string& name) {
  send(name, {});
}

// The overloads differ only in how many integers they take, so the order of arguments matters. A
// score of 1500 in level 12 reads "I Scored 1500 Points in Level 12 Playing Zindle".
void FireBase::send_share_event(int score, int level) {
  sendShare(format("I Scored %d Points in Level %d Playing Zindle", score, level));
}

void FireBase::send_share_event(int score) {
  sendShare(format("My Zindle Score Original is %d!", score));
}

// The score id travels as a parameter of its own and does not appear in the text.
void FireBase::send_share_event(int scoreId, int stars, int level) {
  sendShare(format("I earned %d stars in level %d!", stars, level), {{"score_id", scoreId}});
}

void FireBase::send_Level_Started(int level) {
  send("Level_Started", {{"Level_Number", level}});
}

void FireBase::send_Level_Completed(int level, bool win, int score, int stars) {
  send("Level_Completed",
       {{"Level_Number", level}, {"Win", win}, {"Level_Score", score}, {"Stars_Number", stars}});
}

void FireBase::send_Level_Failed(int level) {
  send("Level_Failed", {{"Level_Number", level}});
}

void FireBase::send_player_replayed_level(int level, int stars) {
  send("player_replayed_level", {{"Current_Level", level}, {"Stars", stars}});
}

void FireBase::send_replayed_after_won(int level, int stars, bool connected) {
  send("replayed_after_won",
       {{"Current_Level", level}, {"Stars", stars}, {"connected_to_facebook", connected}});
}

void FireBase::send_Level_up(const std::string& character, int level) {
  send("Level_up", {{"character", character}, {"level", level}});
}

void FireBase::send_holiday_Level_Started(int level) {
  send("holiday_Level_Started", {{"Level_Number", level}});
}

void FireBase::send_holiday_Level_Completed(int level, bool win, int medal, int score) {
  send("holiday_Level_Completed",
       {{"Level_Number", level}, {"Win", win}, {"Medal_Number", medal}, {"score", score}});
}

void FireBase::send_holiday_Level_Failed(int level, int medal) {
  send("holiday_Level_Failed", {{"Level_Number", level}, {"Medal_Number", medal}});
}

void FireBase::send_holiday_Tier_Reached(int level, int medal) {
  send("holiday_Tier_Reached", {{"Level_Number", level}, {"Medal_Number", medal}});
}

void FireBase::send_On_purchase(const std::string& item, int cost) {
  send("On_purchase", purchaseOf(item, cost));
}

void FireBase::send_fte_item_purchase(const std::string& item, int cost) {
  send("fte_item_purchase", purchaseOf(item, cost));
}

void FireBase::send_fte_video_watched() {
  send("fte_video_watched", withLevel(LevelsFactory::getInstance()->GetCurrentLevel()));
}

void FireBase::send_daily_bonus_collect(int day) {
  send("daily_bonus_collect", {{"day", day}});
}

void FireBase::send_Sign_up(const std::string& method) {
  send("Sign_up", {{"sign_up_method", method}});
}

// The id goes out as text, so 15 is sent as "15" and not as a number.
void FireBase::send_Unlock_achievement(int id) {
  send("Unlock_achievement", {{"achievement_id", std::to_string(id)}});
}

void FireBase::send(const std::string& name, Dictionary parameters) {
  // Leaves before the played time is touched when the host lacks the method.
  if (!kFirebaseEvent.exists()) return;
  SharedMembers* state = SharedMembers::getInstance();
  // Brings the total up to date first; otherwise the event would carry the time as of the previous
  // update.
  state->AddToTotalPlayedTime();
  parameters["total_time"] = state->GetTotalPlayedTime();
  parameters["device_id"] = state->GetDeviceId();
  // One more than the factory's greatest level: 11 is sent as 12. Like the two lines above, the
  // assignment replaces a parameter of the same name that the caller passed.
  parameters["max_level"] = LevelsFactory::getInstance()->GetGreatestLevel() + 1;
  kFirebaseEvent(name, JsonConverter::sharedConverter()->strFrom(parameters));
}

// Sends the shared text itself as the item id, beside any extra parameters from the caller.
void FireBase::sendShare(const std::string& text, Dictionary parameters) {
  parameters.insert({{"content_type", "facebook_share"}, {"item_id", text}});
  send("share", std::move(parameters));
}
