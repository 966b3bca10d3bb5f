#pragma once

#include <string>

#include "engine/core/Value.h"

/// The second analytics channel: named events with a JSON object of parameters.
class FireBase {
 public:
  static FireBase* getInstance();

  /// Sends the event with the played time, the device id and the highest level added to its parameters.
  void FirebaseEvent(const std::string& name, const std::string& parametersJson);
  void send_empty_event(const std::string& name);

  void send_share_event(int score, int level);
  void send_share_event(int score);
  void send_share_event(int scoreId, int stars, int level);

  void send_Level_Started(int level);
  void send_Level_Completed(int level, bool win, int score, int stars);
  void send_Level_Failed(int level);
  void send_player_replayed_level(int level, int stars);
  void send_replayed_after_won(int level, int stars, bool connected);
  void send_Level_up(const std::string& character, int level);

  void send_holiday_Level_Started(int level);
  void send_holiday_Level_Completed(int level, bool win, int medal, int score);
  void send_holiday_Level_Failed(int level, int medal);
  void send_holiday_Tier_Reached(int level, int medal);

  void send_On_purchase(const std::string& item, int cost);
  void send_fte_item_purchase(const std::string& item, int cost);
  void send_fte_video_watched();
  void send_daily_bonus_collect(int day);
  void send_Sign_up(const std::string& method);
  void send_Unlock_achievement(int id);

 private:
  FireBase() = default;

  void send(const std::string& name, engine::Dictionary parameters);
  void sendShare(const std::string& text, engine::Dictionary parameters = {});
};
