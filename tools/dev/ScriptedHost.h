#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/host/Host.h"

/// A host that behaves as a script or a test tells it to. It starts offline, logged out and without videos,
/// and opens no browser.
class ScriptedHost : public engine::Host {
 public:
  enum class Video { None, Watched, Skipped };
  using Arguments = std::span<const engine::HostValue>;
  using CallListener = std::function<void(const engine::HostMethod&, Arguments)>;

  /// Makes a new one the current host, which owns it.
  static ScriptedHost* install();

  ScriptedHost();
  ~ScriptedHost() override;

  /// Runs the words that follow "host" in a script; throws std::invalid_argument when they are none of
  ///
  ///     online | offline | token TEXT | logged-in TEXT | video watched|skipped|none
  ///     delay SECONDS | reachable | unreachable | advertises | update
  void runCommand(const std::vector<std::string>& words);

  void setOnline(bool online) { online_ = online; }
  /// The next login succeeds with this token; without one it fails.
  void setNextLoginToken(std::string token) { nextLoginToken_ = std::move(token); }
  void setLoggedIn(std::string token) { accessToken_ = std::move(token); }
  void setVideo(Video video) { video_ = video; }
  /// The game time that logins, app requests and videos take from now on.
  void setAnswerDelay(float seconds) { answerDelay_ = seconds; }
  /// While it is unreachable no method is found.
  void setReachable(bool reachable) { reachable_ = reachable; }
  /// From now on it has an advertisement for every unit.
  void advertise();
  /// From now on it knows of a newer version of the game.
  void offerUpdate();
  /// Makes every method of that name answer `result` and do nothing else.
  void setAnswer(const std::string& methodName, engine::HostResult result);

  /// Hears of every call, found or not.
  void setCallListener(CallListener listener) { listener_ = std::move(listener); }
  const std::vector<std::string>& getOpenedLinks() const { return openedLinks_; }

  bool has(const engine::HostMethod& method) override;
  engine::HostResult call(const engine::HostMethod& method, Arguments arguments) override;

 private:
  struct LateAnswer {
    float secondsLeft;
    std::function<void()> give;
  };

  bool showLink(const std::string& link) override;

  void finishLogin();
  bool logOut();
  void finishRequest() const;
  /// Returns what a void method does.
  engine::HostValue answerLater(std::function<void()> answer);
  void giveDueAnswers(float elapsed);

  /// Both by the method's name.
  std::map<std::string, std::function<engine::HostValue()>> methods_;
  std::map<std::string, engine::HostResult> fixedAnswers_;
  std::vector<LateAnswer> lateAnswers_;
  CallListener listener_;
  std::vector<std::string> openedLinks_;
  std::string nextLoginToken_;
  std::string accessToken_;
  Video video_ = Video::None;
  float answerDelay_ = 0;
  bool online_ = false;
  bool reachable_ = true;
};
