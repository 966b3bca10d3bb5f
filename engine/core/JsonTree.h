#pragma once

#include "engine/core/Value.h"

struct cJSON;

namespace engine {

/// Converts between the JSON library's trees and values, to any depth.
class JsonTree {
 public:
  static Value getJsonObj(const cJSON* item);
  /// These two empty the container first. Of two members with one name, the later stays.
  static void convertJsonToDictionary(const cJSON* object, Dictionary& dictionary);
  static void convertJsonToArray(const cJSON* list, Array& array);

  /// The caller owns the new tree.
  static cJSON* getObjJson(const Value& value);
  /// These two add to what the tree has.
  static void convertDictionaryToJson(const Dictionary& dictionary, cJSON* object);
  static void convertArrayToJson(const Array& array, cJSON* list);
};

}  // namespace engine
