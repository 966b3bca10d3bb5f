/*
 * Enters pictures of the game's comics into the exhibits. Each entry goes to the map, pushes the
 * comic's scene and lets it run for a set time, at which the picture is due. The cut-scene entries
 * share one scene and differ only in that time, so a later one plays through all that an earlier
 * one shows.
 */
#include "tools/dev/ComicExhibits.h"

#include "Classes/effects/comics/ComicsLayer.h"
#include "Classes/effects/comics/ComicsWorldLayer.h"
#include "engine/core/Format.h"
#include "tools/dev/Session.h"

using namespace engine;
using puzzle::ComicsWorldLayer;

namespace dev {
namespace {

/// A telling moment of each scene, in seconds from the start of the first.
constexpr float kSceneMoments[] = {2.8f, 6.6f, 8.8f, 11, 16.2f, 17.8f, 20.4f, 22.5f, 25.3f, 31};

void play(Session& session, Scene* scene, float seconds) {
  scene->setScene();
  Director::getInstance()->pushScene(scene);
  session.wait(seconds);
}

void showCutScene(Session& session, float seconds) {
  session.goToMap();
  ComicsLayer::PreloadCache();
  play(session, ComicsLayer::createScene(), seconds);
}

void showWorldComic(Session& session, ComicsWorldLayer::Kind kind) {
  session.goToMap();
  play(session, ComicsWorldLayer::createScene(kind, nullptr, false), 3);
}

}  // namespace

void addComicExhibits(Exhibits& exhibits) {
  int scene = 0;
  for (const float seconds : kSceneMoments) {
    // The time is captured by value, as the entry runs after the loop is over; comic-1 waits 2.8
    // seconds and comic-10 waits 31.
    exhibits[format("comic-%d", ++scene)] = [seconds](Session& session) { showCutScene(session, seconds); };
  }
  exhibits["comic-valley"] = [](Session& session) { showWorldComic(session, ComicsWorldLayer::kClownValle); };
  exhibits["comic-balloon"] = [](Session& session) { showWorldComic(session, ComicsWorldLayer::kAirBaloon); };
}

}  // namespace dev
