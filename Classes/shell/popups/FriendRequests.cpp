/*
 * Deletes friends' requests on the social network and answers those who asked for something. One
 * table links each object id to its wording, icon and reply, and subjectOf() is the way into it.
 * Accepting goes in two steps: the whole batch is deleted, and the answers go out from the reply
 * to that call, unless it reports a failure. Askers who can get the same answer share one call.
 */
#include "Classes/shell/popups/FriendRequests.h"

#include <algorithm>
#include <map>

#include "Classes/services/online/BubblesClient.h"
#include "Classes/shell/popups/ErrorPopup.h"
#include "engine/core/Log.h"
#include "engine/host/Deployment.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace friend_requests {
namespace {

/// In the order in which they are answered.
constexpr Subject kSubjects[] = {
    {&Deployment::lifeObjectId, "a life", 0, "Send lives", "I sent you lives!", false},
    {&Deployment::giftObjectId, "a gift", 2, "Send a gift", "Here is your gift!", false},
    {&Deployment::ticketObjectId, "a ticket", 1, "Send a ticket", "Here is your ticket!", true},
};

/// The id of a request that the game made up, and the social network does not know.
constexpr const char* kMadeUpId = "dymmy";

std::vector<std::string> idsOf(const std::vector<fbSRequest>& requests) {
  std::vector<std::string> ids;
  for (const fbSRequest& request : requests) ids.push_back(request.requestId);
  return ids;
}

// Uses the scene that runs when the reply arrives, which may not be the one that sent the request.
void showError(const std::string& text) {
  Scene* scene = Director::getInstance()->getRunningScene();
  if (ErrorPopup* popup = ErrorPopup::Create(scene, "Facebook Error", text)) popup->Open();
}

// Groups the askers by data where the subject needs it. Two tickets with data "3" and "5" make two
// calls, while lives with differing data share the empty key and make one. Subjects are compared
// by address, which works because subjectOf() returns pointers into kSubjects.
void answerThoseAskingFor(const Subject& subject, const std::vector<fbSRequest>& requests) {
  std::map<std::optional<std::string>, std::vector<fbSFriendsList>> askersByData;
  for (const fbSRequest& request : requests) {
    if (request.type != fbERequestType::AskFor || subjectOf(request) != &subject) continue;
    askersByData[subject.hasData ? std::optional(request.data) : std::nullopt].push_back(
        {request.fromId, ""});
  }
  const auto reportFailure = [](const fbSSendRequest&, fbEErrorCode code) {
    if (code == fbEErrorCode::Failure) showError("Requests could not be sent");
  };
  for (const auto& [data, askers] : askersByData) {
    BubblesClient::getInstance()->fbSendRequestToFriends(
        subject.answerTitle, subject.answerMessage, data, fbERequestType::Send,
        Deployment::getInstance()->*subject.objectId, fbERequestFilter::AppUsers, askers, {}, reportFailure);
  }
}

// Requests by which friends sent something are only logged; the loop over the subjects passes them
// over.
void answer(const std::vector<fbSRequest>& requests) {
  for (const fbSRequest& request : requests) {
    logDebug("Providing data by facebook: %s, from: %s", request.requestId.c_str(),
             request.fromFirstName.c_str());
  }
  for (const Subject& subject : kSubjects) answerThoseAskingFor(subject, requests);
}

}  // namespace

const Subject* subjectOf(const fbSRequest& request) {
  // An id that the deployment leaves empty names nothing.
  if (request.objectId.empty()) return nullptr;
  for (const Subject& subject : kSubjects) {
    if (Deployment::getInstance()->*subject.objectId == request.objectId) return &subject;
  }
  return nullptr;
}

// One real request is enough to send the whole batch, made-up ids included. An empty list or one
// of made-up ids makes no call.
void discard(const std::vector<fbSRequest>& requests) {
  const auto isReal = [](const fbSRequest& request) { return request.requestId != kMadeUpId; };
  if (std::ranges::any_of(requests, isReal))
    BubblesClient::getInstance()->fbDeleteBatchRequest(idsOf(requests), {});
}

void accept(std::vector<fbSRequest> requests) {
  if (requests.empty()) return;
  // Taken before the requests are moved into the callback below.
  const std::vector<std::string> ids = idsOf(requests);
  BubblesClient::getInstance()->SetRunningSceneEnabled(false);
  BubblesClient::getInstance()->fbDeleteBatchRequest(
      ids, [requests = std::move(requests)](fbEErrorCode code) {
        // Undoes the switch-off first, whatever the outcome, so that an error popup opens on a
        // scene that takes input.
        BubblesClient::getInstance()->SetRunningSceneEnabled(true);
        code == fbEErrorCode::Failure ? showError("") : answer(requests);
      });
}

}  // namespace friend_requests
