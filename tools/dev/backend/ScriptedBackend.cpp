/*
 * Stands between the game and a loopback server as the transport of HttpClient. A request goes
 * over the real network while start blocks; its answer is then filed under a frame time, and
 * takeFinished hands it out once the game's clock has got there. Script commands either change how
 * the server replies or edit the state behind it.
 */
#include "tools/dev/backend/ScriptedBackend.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/net/HttpClient.h"

using namespace engine;

namespace dev {
namespace {

constexpr std::chrono::microseconds kPollInterval{200};
constexpr int kMostOfAnything = 1'000'000;
constexpr int kGoodScore = 20'000;

// Three kinds of failure: an error status, JSON that parses but has members of the wrong type,
// such as a number for an id, and JSON that breaks off with the connection.
const std::map<std::string, Reply> kBadReplies{
    {"fails", {.body = "Try again later", .status = 503}},
    {"garbles", {.body = R"({"data":[null,{"id":7,"fbid":[]}],"fbid":0,"tickets":{"key":"add_coins"}})"}},
    {"hangs-up", {.body = R"({"data":)", .cutShort = true}},
};

double toAmount(const std::string& word) {
  const auto amount = parseDouble(word);
  // Written so that a NaN fails the comparisons and is turned down as well.
  if (amount && *amount >= 0 && *amount <= kMostOfAnything) return *amount;
  throw std::invalid_argument(format("\"%s\" is not a number from 0 to %d", word.c_str(), kMostOfAnything));
}

// Drops a fraction: "2.9" gives 2. The limit in toAmount keeps the result within an int.
int toCount(const std::string& word) {
  return static_cast<int>(toAmount(word));
}

}  // namespace

ScriptedBackend::ScriptedBackend() {
  backend_.deploy();
  HttpClient::getInstance()->setTransport(this);
}

ScriptedBackend::~ScriptedBackend() {
  // HttpClient would otherwise keep a pointer to an object that is gone.
  HttpClient::getInstance()->setTransport(nullptr);
}

// There must be at least one word, as the first is read without a check.
void ScriptedBackend::runCommand(const std::vector<std::string>& words) {
  if (changeBehaviour(words) || changeState(words)) return;
  throw std::invalid_argument(
      "server takes works, fails|garbles|hangs-up [PART], delay SECONDS, new-user, coins N, progress N, "
      "friend NAME LEVEL or ticket KEY VALUE");
}

bool ScriptedBackend::changeBehaviour(const std::vector<std::string>& words) {
  if (words[0] == "works" && words.size() == 1) {
    // Ends the bad replies but leaves the delay as it is.
    backend_.getServer().clearReplies();
  } else if (kBadReplies.contains(words[0]) && words.size() <= 2) {
    // Without a part the reply is set for the empty string, which every target contains.
    backend_.getServer().setReply(words.size() == 2 ? words[1] : "", kBadReplies.at(words[0]));
  } else if (words[0] == "delay" && words.size() == 2) {
    // Counts for answers that arrive from now on; those already filed keep their time.
    delay_ = toAmount(words[1]);
  } else {
    return false;
  }
  return true;
}

bool ScriptedBackend::changeState(const std::vector<std::string>& words) {
  const auto is = [&words](std::string_view command, std::size_t argumentCount) {
    return words.size() == argumentCount + 1 && words[0] == command;
  };
  // Edits a copy and puts it back whole, and only if the command was known and its numbers were
  // valid.
  BackendState state = backend_.getState();
  if (is("new-user", 0)) {
    state.isNew = true;
  } else if (is("coins", 1)) {
    state.coins = toCount(words[1]);
  } else if (is("progress", 1)) {
    // "progress 3" fills the levels 2, 1 and 0. Levels above them stay as they were.
    for (int index = toCount(words[1]); index-- > 0;) state.levels[index] = {index, 2, kGoodScore};
  } else if (is("friend", 2)) {
    const std::string id = std::to_string(state.friends.size() + 1);
    state.friends.push_back({id, words[1], toCount(words[2]), kGoodScore});
  } else if (is("ticket", 2)) {
    // Numbered by a counter and not by the size of the list, which shrinks when tickets are
    // confirmed: with 1 and 2 given out and 1 confirmed, the size would yield 2 again.
    state.tickets.push_back({std::to_string(++ticketCount_), words[1], words[2]});
  } else {
    return false;
  }
  backend_.setState(std::move(state));
  return true;
}

void ScriptedBackend::hurry() {
  // Files every answer under 0. Equal keys keep their order of insertion, so the answers still
  // come out in the same order.
  for (auto& [due, answer] : std::exchange(answers_, {})) answers_.emplace(0, std::move(answer));
}

void ScriptedBackend::start(std::uint64_t id, HttpRequest request, float timeoutSeconds) {
  getNetwork().start(id, std::move(request), timeoutSeconds);
  for (bool answered = false; !answered; std::this_thread::sleep_for(kPollInterval)) {
    for (Finished& answer : getNetwork().takeFinished()) {
      // Other requests may finish during the wait. Their answers are filed too, but only the one
      // with this id ends it.
      answered |= answer.id == id;
      answers_.emplace(Clock::getFrameTime() + delay_, std::move(answer));
    }
  }
}

std::vector<HttpTransport::Finished> ScriptedBackend::takeFinished() {
  std::vector<Finished> due;
  // The answers are sorted by due time, so the first that is not yet due ends the search.
  while (!answers_.empty() && answers_.begin()->first <= Clock::getFrameTime()) {
    due.push_back(std::move(answers_.extract(answers_.begin()).mapped()));
  }
  return due;
}

}  // namespace dev
