/*
 * Converts by recursion: getJsonObj() and getObjJson() choose a case by type and pass containers
 * to a helper, which calls them back for each child. Reading leaves the cJSON tree as it was.
 * Writing makes new nodes and hands each child to its parent, so deleting the root frees those
 * below it.
 */
#include "engine/core/JsonTree.h"

#include <cJSON.h>

namespace engine {

Value JsonTree::getJsonObj(const cJSON* item) {
  if (cJSON_IsBool(item)) return cJSON_IsTrue(item) != 0;
  if (cJSON_IsNumber(item)) return item->valuedouble;
  if (cJSON_IsString(item)) return item->valuestring;
  if (cJSON_IsArray(item)) {
    Array array;
    convertJsonToArray(item, array);
    return array;
  }
  if (cJSON_IsObject(item)) {
    Dictionary dictionary;
    convertJsonToDictionary(item, dictionary);
    return dictionary;
  }
  // Reached by a JSON null, and by a null pointer, which fails every test above.
  return {};
}

void JsonTree::convertJsonToDictionary(const cJSON* object, Dictionary& dictionary) {
  dictionary.clear();
  // Children are a linked list; an empty object has no first child, so the loop does not run.
  for (const cJSON* member = object->child; member; member = member->next) {
    // Assignment lets a repeated name overwrite: {"a":1,"a":2} leaves 2.
    dictionary[member->string] = getJsonObj(member);
  }
}

void JsonTree::convertJsonToArray(const cJSON* list, Array& array) {
  array.clear();
  for (const cJSON* element = list->child; element; element = element->next) {
    array.push_back(getJsonObj(element));
  }
}

cJSON* JsonTree::getObjJson(const Value& value) {
  if (value.isBool()) return cJSON_CreateBool(value.asBool());
  if (value.isNumber()) return cJSON_CreateNumber(value.asDouble());
  if (value.isString()) return cJSON_CreateString(value.asString().c_str());
  if (value.isArray()) {
    cJSON* list = cJSON_CreateArray();
    convertArrayToJson(value.asArray(), list);
    return list;
  }
  if (value.isDictionary()) {
    cJSON* object = cJSON_CreateObject();
    convertDictionaryToJson(value.asDictionary(), object);
    return object;
  }
  return cJSON_CreateNull();
}

void JsonTree::convertDictionaryToJson(const Dictionary& dictionary, cJSON* object) {
  // cJSON copies the key but takes over the new child, which must not be deleted separately.
  for (const auto& [key, member] : dictionary) cJSON_AddItemToObject(object, key.c_str(), getObjJson(member));
}

void JsonTree::convertArrayToJson(const Array& array, cJSON* list) {
  for (const Value& element : array) cJSON_AddItemToArray(list, getObjJson(element));
}

}  // namespace engine
