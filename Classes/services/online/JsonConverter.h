#pragma once

#include <string>
#include <string_view>

#include "engine/core/JsonTree.h"

/// Converts between dictionaries and JSON text whose top level is an object.
class JsonConverter : public engine::JsonTree {
 public:
  static const JsonConverter* sharedConverter();

  /// A dictionary; null when the text does not parse, or is anything but an object.
  engine::Value dictionaryFrom(std::string_view text) const;
  /// One member to a line, indented.
  std::string strFrom(const engine::Dictionary& dictionary) const;
};
