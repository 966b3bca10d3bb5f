/*
 * Passes a level milestone, or the request to show the achievements, straight to the host's game
 * centre class, and reads no result back.
 */
#include "Classes/services/bridges/AchievementsClient.h"

#include "Classes/services/bridges/HostClasses.h"
#include "engine/host/HostCall.h"

using namespace engine;

namespace classic {
namespace {

// The descriptor has to match the host's method: one int in, nothing returned.
constexpr HostMethod kSubmitMilestone{kGameCenterClass, "submitScoreForAchievePuzzle", "(I)V"};
constexpr HostMethod kShowAchievements{kGameCenterClass, "showAchievements", "()V"};

}  // namespace

AchievementsClient* AchievementsClient::getInstance() {
  static auto* shared = new AchievementsClient;
  return shared;
}

void AchievementsClient::SubmitScoreForAchievePuzzle(int milestone) {
  kSubmitMilestone(milestone);
}

void AchievementsClient::ShowAchievements() {
  kShowAchievements();
}

}  // namespace classic
