#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Classes/services/online/OnlineRecords.h"
#include "engine/core/Value.h"

// What the parts of BubblesClient share in turning an answer into a call-back.

template <class... Parameters, class... Results>
void reply(const std::function<void(Parameters...)>& callback, const Results&... results) {
  if (callback) callback(results...);
}

inline fbEErrorCode codeFor(bool succeeded) {
  return succeeded ? fbEErrorCode::Success : fbEErrorCode::Failure;
}

/// The records that `read` makes of the objects in a JSON array. Other elements, and those for which it gives
/// nothing, are left out.
template <class Record>
std::vector<Record> readList(const engine::Value& array,
                             std::optional<Record> (*read)(const engine::Value&)) {
  std::vector<Record> records;
  for (const engine::Value& element : array.asArray()) {
    if (auto record = element.isDictionary() ? read(element) : std::nullopt)
      records.push_back(std::move(*record));
  }
  return records;
}

/// A handler of JSON answers that replies with the list in their "data"; an empty one on failure.
template <class Record>
auto replyWithList(std::function<void(const std::vector<Record>&)> callback,
                   std::optional<Record> (*read)(const engine::Value&)) {
  return [callback = std::move(callback), read](const engine::Value& answer, bool failed) {
    reply(callback, failed ? std::vector<Record>() : readList(answer["data"], read));
  };
}
