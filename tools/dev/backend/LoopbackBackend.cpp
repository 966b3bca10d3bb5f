/*
 * Answers the requests of the game from one BackendState held in memory. The server calls answer
 * on its own threads; that takes the lock, picks a service by the start of the target, and turns
 * the Value which the service returns into a Reply. Updates and confirmed tickets change the
 * state, so later answers reflect earlier requests. Other threads reach the state through getState
 * and setState, which copy or replace it whole under the same lock.
 */
#include "tools/dev/backend/LoopbackBackend.h"

#include <algorithm>
#include <utility>

#include "engine/core/FileUtils.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Saturate.h"
#include "engine/host/Deployment.h"
#include "engine/render/Image.h"
#include "tools/dev/TemporaryDirectory.h"
#include "tools/dev/backend/BackendDecoding.h"

using namespace engine;

namespace dev {
namespace {

constexpr int kBadRequest = 400;
constexpr int kInvalidTokenSubcode = 467;

// Text that parseJson turns down becomes a default Value, so the callers look members up without a
// check of their own.
Value parse(const std::string& json) {
  return parseJson(json).value_or(Value());
}

Value refusal() {
  return Dictionary{{"error", Dictionary{{"error_subcode", kInvalidTokenSubcode}}}};
}

// The status follows from the answer: a member "error" makes it 400, anything else keeps the
// default of Reply, 200.
Reply toReply(const Value& answer) {
  return {printJson(answer), answer.has("error") ? kBadRequest : Reply().status};
}

}  // namespace

// The picture takes a detour through a file, so the directory object has to live until the file is
// read back. Gives an empty string if the file cannot be saved.
std::string makePng(int side) {
  const TemporaryDirectory directory;
  const std::string file = directory.getFile("picture.png");
  return Image(side, side, {40, 170, 200, 255}).savePng(file) ? FileUtils::readFile(file).value() : "";
}

// The server may call answer as soon as it is constructed. The picture, the mutex and the state
// are declared before it and so are ready by then.
LoopbackBackend::LoopbackBackend(BackendState state)
    : state_(std::move(state)), server_([this](const Request& request) { return answer(request); }) {}

std::string LoopbackBackend::getConfig() const {
  return printJson(Dictionary{{"backend_url", server_.getUrl()},
                              {"graph_url", server_.getUrl() + "/"},
                              {"support_url", server_.getUrl()},
                              {"social_app_id", kAppId},
                              {"token_key", kTokenKey}});
}

void LoopbackBackend::deploy() const {
  // The unnamed directory object lives until the end of this statement, so load has to be done
  // with the file when it returns.
  Deployment::getInstance()->load(TemporaryDirectory().writeFile("config.json", getConfig()));
}

BackendState LoopbackBackend::getState() const {
  const std::lock_guard lock(mutex_);
  return state_;
}

// Replaces everything. A caller that changes a copy from getState and puts it back undoes what
// requests have changed in between.
void LoopbackBackend::setState(BackendState state) {
  const std::lock_guard lock(mutex_);
  state_ = std::move(state);
}

Reply LoopbackBackend::answer(const Request& request) {
  // Held for the whole answer. The methods called from here rely on it and must not call getState
  // or setState, which would lock the same mutex again.
  const std::lock_guard lock(mutex_);
  const std::string gamePrefix = format("/1.1/%s/", kAppId);
  if (request.target.starts_with(gamePrefix)) {
    // Only the game's own calls have an encoded body; those about tickets are plain JSON. The
    // target "/1.1/424242/updateUser" leaves "updateUser" as the call.
    return toReply(answerGame(request.target.substr(gamePrefix.size()), parse(decodeBody(request.body))));
  }
  if (request.target == "/b1.0/tickets") return toReply(listTickets(parse(request.body)["id"].asString()));
  if (request.target == "/b1.0/served")
    return toReply(confirmTickets(parse(request.body)["tickets"].asArray()));
  return answerGraph(request.target);
}

Reply LoopbackBackend::answerGraph(const std::string& target) const {
  // Comes before the check of the token, so pictures are served without one.
  if (target.find("/picture?") != std::string::npos) return {picture_};
  // The token has to be the last parameter of the query, since only the end of the target is
  // compared.
  if (!target.ends_with(format("access_token=%s", kToken))) return toReply(refusal());
  if (target.starts_with("//v2.2/me/friends?")) return toReply(listFriends());
  if (target.starts_with("//me?") || target.starts_with(format("//%s?", kUserId))) {
    return toReply(
        Dictionary{{"id", kUserId}, {"name", kUserName}, {"first_name", "Robin"}, {"last_name", "Heath"}});
  }
  return toReply(refusal());
}

Value LoopbackBackend::answerGame(const std::string& call, const Value& body) {
  if (call == "updateUser") return updateUser(body);
  // Levels are listed for the one player only; another fbid falls through to the refusal.
  if (call == "getListLevelStars" && body["fbid"] == kUserId) return listLevels();
  if (call == "getListCurrentLevel") return listFriends();
  if (call == "getListHighScores") return listHighScores(body["level"].asInt());
  return refusal();
}

Value LoopbackBackend::updateUser(const Value& body) {
  // Checked before anything is changed, so a refused update leaves the state as it was.
  if (decryptToken(body["token"].asString(), kTokenKey) != kToken) return refusal();
  // A higher count means that the player has started over: with 1 stored, "2" clears the levels
  // before the scores of this request go in, while "1" or "0" keeps them.
  if (const int resetCount = std::stoi(body["r"].asString()); resetCount > state_.resetCount) {
    state_.resetCount = resetCount;
    state_.levels.clear();
  }
  for (const Value& level : body["scores"].asArray()) {
    // Replaces what is stored for the level, even when the new score is lower.
    state_.levels[level["l"].asInt()] = {level["l"].asInt(), level["t"].asInt(), level["c"].asInt()};
  }
  // The request carries a change and not a total: 100 coins and "-30" make 70.
  state_.coins = saturatedSum(state_.coins, std::stoi(body["c_diff"].asString()));
  return Dictionary{{"fbid", kUserId},
                    {"coins", state_.coins},
                    {"is_new", std::exchange(state_.isNew, false)},
                    {"legal", true}};
}

Value LoopbackBackend::listLevels() const {
  Array levels;
  for (const auto& [index, level] : state_.levels)
    levels.emplace_back(Dictionary{{"l", index}, {"t", level.t}, {"c", level.c}});
  return Dictionary{
      {"data", Dictionary{{"r", state_.resetCount}, {"coin", state_.coins}, {"score", levels}}}};
}

/// Has the members of all three lists of friends.
Value LoopbackBackend::listFriends() const {
  Array friends;
  for (const auto& [id, name, level, score] : state_.friends) {
    friends.emplace_back(
        Dictionary{{"id", id}, {"fbid", id}, {"name", name}, {"level", level}, {"score", score}});
  }
  return Dictionary{{"data", friends}};
}

// The friends' scores are the same for every level. The player's own entry comes last, whatever
// its rank, and is left out for a level without a record.
Value LoopbackBackend::listHighScores(int levelIndex) const {
  Array scores = listFriends()["data"].asArray();
  if (const auto own = state_.levels.find(levelIndex); own != state_.levels.end()) {
    scores.emplace_back(Dictionary{{"fbid", kUserId}, {"name", kUserName}, {"score", own->second.c}});
  }
  return Dictionary{{"data", scores}};
}

Value LoopbackBackend::listTickets(const std::string& customerId) const {
  // A different id is answered with the right one and without tickets.
  if (customerId != kCustomerId) return Dictionary{{"id", kCustomerId}};
  Array tickets;
  for (const auto& [id, key, value] : state_.tickets)
    tickets.emplace_back(Dictionary{{"_id", id}, {"key", key}, {"value", value}});
  return Dictionary{{"tickets", tickets}};
}

// Tickets stay in the list until they are confirmed here, so listTickets repeats them. Confirming
// an id that is already gone changes nothing.
Value LoopbackBackend::confirmTickets(const Array& ids) {
  std::erase_if(state_.tickets,
                [&](const csTicket& ticket) { return std::ranges::count(ids, Value(ticket._id)) > 0; });
  return Dictionary{};
}

}  // namespace dev
