/*
 * Plays the device's side of the game's host calls. A call is looked up by name, first among the
 * fixed answers and then among lambdas that read or change this object's state. Logins, requests
 * and videos return at once and queue their outcome with a countdown; one scheduler timer counts
 * these down and passes each outcome to BubblesClient or VideoAds. Script words end in the same
 * setters that C++ callers use.
 */
#include "tools/dev/ScriptedHost.h"

#include <stdexcept>
#include <utility>

#include "Classes/services/bridges/VideoAds.h"
#include "Classes/services/online/BubblesClient.h"
#include "engine/core/Format.h"
#include "engine/scene/Scheduler.h"
#include "tools/dev/backend/LoopbackBackend.h"

using namespace engine;

namespace {

constexpr const char* kAnswerTimer = "ScriptedHost.answer";
constexpr const char* kStoreLink = "https://store.example/zindle";
constexpr int kAdSide = 300;

ScriptedHost::Video parseVideo(const std::string& word) {
  if (word == "watched") return ScriptedHost::Video::Watched;
  if (word == "skipped") return ScriptedHost::Video::Skipped;
  if (word == "none") return ScriptedHost::Video::None;
  throw std::invalid_argument("host video takes watched, skipped or none");
}

float parseDelay(const std::string& word) {
  const auto seconds = parseDouble(word);
  // Written as a negated `>=` so that NaN, which fails every comparison, is refused along with
  // negative numbers.
  if (!seconds || !(*seconds >= 0)) throw std::invalid_argument("host delay takes a number of seconds");
  return static_cast<float>(*seconds);
}

}  // namespace

ScriptedHost* ScriptedHost::install() {
  auto host = std::make_unique<ScriptedHost>();
  ScriptedHost* installed = host.get();
  Host::setInstance(std::move(host));
  return installed;
}

ScriptedHost::ScriptedHost() {
  // Each lambda reads the state when it runs. The one given to answerLater runs when the answer
  // falls due, so a `video` command during the delay still decides how a video under way ends.
  methods_ = {
      {"HasInternetConnection", [this] { return online_; }},
      {"IsLoggedIn", [this] { return !accessToken_.empty(); }},
      {"GetAccessToken", [this] { return accessToken_; }},
      {"Login", [this] { return answerLater([this] { finishLogin(); }); }},
      {"Logout", [this] { return logOut(); }},
      {"SendRequest", [this] { return answerLater([this] { finishRequest(); }); }},
      {"canShow", [this] { return video_ != Video::None; }},
      {"Show",
       [this] { return answerLater([this] { VideoAds::postVideoFinished(video_ != Video::Watched); }); }},
  };
}

// The timer's callback holds `this`, so it must not outlive the host. It is scheduled only while
// answers are waiting.
ScriptedHost::~ScriptedHost() {
  if (!lateAnswers_.empty()) Scheduler::getInstance()->unschedule(kAnswerTimer);
}

void ScriptedHost::runCommand(const std::vector<std::string>& words) {
  // The count leaves out the command itself: "token abc" is two words and matches ("token", 1),
  // while a bare "token" falls through to the throw. The size is compared first, so an empty list
  // never reaches words[0].
  const auto is = [&words](std::string_view command, std::size_t argumentCount) {
    return words.size() == argumentCount + 1 && words[0] == command;
  };
  if (is("online", 0) || is("offline", 0)) return setOnline(words[0] == "online");
  if (is("reachable", 0) || is("unreachable", 0)) return setReachable(words[0] == "reachable");
  if (is("token", 1)) return setNextLoginToken(words[1]);
  if (is("logged-in", 1)) return setLoggedIn(words[1]);
  if (is("video", 1)) return setVideo(parseVideo(words[1]));
  if (is("delay", 1)) return setAnswerDelay(parseDelay(words[1]));
  if (is("advertises", 0)) return advertise();
  if (is("update", 0)) return offerUpdate();
  throw std::invalid_argument(
      "host takes online, offline, token TEXT, logged-in TEXT, video watched|skipped|none, delay SECONDS, "
      "reachable, unreachable, advertises or update");
}

void ScriptedHost::advertise() {
  setAnswer("hasAdForUnit", HostResult::of(true));
  setAnswer("adForUnit", HostResult::ofObject({{"promoName", "Another game"},
                                               {"link", kStoreLink},
                                               {"ad", "advertisement"},
                                               {"ad_image_arr", dev::makePng(kAdSide)}}));
}

void ScriptedHost::offerUpdate() {
  setAnswer("getVersionUpdateData", HostResult::ofObject({{"link", kStoreLink}}));
}

void ScriptedHost::setAnswer(const std::string& methodName, HostResult result) {
  fixedAnswers_.insert_or_assign(methodName, std::move(result));
}

bool ScriptedHost::has(const HostMethod& method) {
  return reachable_ && (fixedAnswers_.contains(method.name) || methods_.contains(method.name));
}

// The listener comes before the lookup, so it also hears of calls that find nothing. Once has() is
// true, a name without a fixed answer must be in methods_, so at() cannot throw.
HostResult ScriptedHost::call(const HostMethod& method, Arguments arguments) {
  if (listener_) listener_(method, arguments);
  if (!has(method)) return HostResult::notFound();
  const auto fixed = fixedAnswers_.find(method.name);
  return fixed != fixedAnswers_.end() ? fixed->second : HostResult::of(methods_.at(method.name)());
}

bool ScriptedHost::showLink(const std::string& link) {
  openedLinks_.push_back(link);
  return true;
}

// The exchange empties the token, so each one serves a single login and the next fails unless a
// new one is set. A failed login leaves the present access token alone.
void ScriptedHost::finishLogin() {
  const bool succeeds = !nextLoginToken_.empty();
  if (succeeds) accessToken_ = std::exchange(nextLoginToken_, {});
  BubblesClient::postLoginAnswer(succeeds);
}

bool ScriptedHost::logOut() {
  accessToken_.clear();
  return true;
}

void ScriptedHost::finishRequest() const {
  const bool succeeds = online_ && !accessToken_.empty();
  BubblesClient::postRequestAnswer(succeeds ? std::optional(fbSSendRequest{}) : std::nullopt);
}

// Even with no delay the answer waits for the timer, so it does not arrive inside the call that
// asked for it. The delay is copied here; changing it later affects only later calls.
HostValue ScriptedHost::answerLater(std::function<void()> answer) {
  if (lateAnswers_.empty()) {
    Scheduler::getInstance()->schedule(kAnswerTimer, 0, [this](float elapsed) { giveDueAnswers(elapsed); });
  }
  lateAnswers_.push_back({answerDelay_, std::move(answer)});
  return {};
}

// With a delay of 0.05 and frames of 0.02 seconds, an answer goes to 0.03, then 0.01, then below
// zero, and is given on the third frame.
void ScriptedHost::giveDueAnswers(float elapsed) {
  for (LateAnswer& answer : lateAnswers_) {
    answer.secondsLeft -= elapsed;
    if (answer.secondsLeft <= 0) answer.give();
  }
  std::erase_if(lateAnswers_, [](const LateAnswer& answer) { return answer.secondsLeft <= 0; });
  if (lateAnswers_.empty()) Scheduler::getInstance()->unschedule(kAnswerTimer);
}
