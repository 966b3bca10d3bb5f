#pragma once

#include <vector>

#include "Classes/services/online/OnlineRecords.h"

namespace engine {
struct Deployment;
}

/// What the inbox does with the friends' requests on the social network.
namespace friend_requests {

/// Something that friends send one another.
struct Subject {
  std::string engine::Deployment::*objectId;
  const char* words;
  /// Its cell in the strip of icons.
  int icon;
  const char* answerTitle;
  const char* answerMessage;
  /// Whether a request's data says which one is wanted, and so must come back in the answer.
  bool hasData;
};

/// Null for an unknown object id.
const Subject* subjectOf(const fbSRequest& request);

/// Deletes them, whatever comes of it.
void discard(const std::vector<fbSRequest>& requests);
/// Deletes them, with the input switched off until that is done, and then sends the friends what they asked
/// for. A failure is shown on the running scene.
void accept(std::vector<fbSRequest> requests);

}  // namespace friend_requests
